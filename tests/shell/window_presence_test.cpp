// Bringing the window forward (what a second start of the program asks for) with a
// real window on a display of its own (run-with-display.sh).
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shell/app_context.h"
#include "app/shell/window_shell.h"

namespace tarnwell::app {

AssetTable fixture_assets();  // generated from tests/shell/fixtures/assets

namespace {

class RefusingSink final : public CommandSink {
 public:
  void dispatch(Invocation call, std::shared_ptr<Responder> responder) override {
    responder->respond(call.call_id, Reply::error("no commands here"));
  }
  void report_activity() override {}
};

class NoBrowser final : public BrowserLauncher {
 public:
  bool open(std::string_view /*url*/) override { return false; }
};

// Closes the shell's window as its close button does (the window is told to close and
// destroys itself).
gboolean close_window(gpointer title) {
  GList* windows = gtk_window_list_toplevels();
  for (GList* at = windows; at != nullptr; at = at->next) {
    GtkWindow* window = GTK_WINDOW(at->data);
    const char* shown = gtk_window_get_title(window);
    if (shown != nullptr && *static_cast<const std::string*>(title) == shown) gtk_window_close(window);
  }
  g_list_free(windows);
  return G_SOURCE_REMOVE;
}

TEST(WindowPresence, NothingIsBroughtForwardOnceTheWindowIsClosed) {
  RefusingSink sink;
  NoBrowser browser;
  std::unique_ptr<WindowShell> shell = make_window_shell({&sink, &browser, {}, false});
  EXPECT_FALSE(present_window());

  AppContext context = build_context(fixture_assets());
  const auto built = shell->build(context);
  ASSERT_TRUE(built) << built.error();
  EXPECT_TRUE(present_window());

  // The event loop ends with the window.
  g_idle_add(&close_window, &context.config.window.title);
  shell->run();
  EXPECT_FALSE(present_window());
}

}  // namespace
}  // namespace tarnwell::app
