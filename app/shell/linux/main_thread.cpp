// post_to_main on GLib: the default main context is the GTK main thread's.
#include <glib.h>

#include <functional>
#include <memory>

#include "app/shell/window_shell.h"

namespace tarnwell::app {
namespace {

gboolean run_posted(gpointer data) {
  (*static_cast<std::function<void()>*>(data))();
  return G_SOURCE_REMOVE;
}

void free_posted(gpointer data) { delete static_cast<std::function<void()>*>(data); }

}  // namespace

void post_to_main(std::function<void()> fn) {
  auto* heap = new std::function<void()>(std::move(fn));
  g_main_context_invoke_full(nullptr, G_PRIORITY_DEFAULT, run_posted, heap, free_posted);
}

}  // namespace tarnwell::app
