// The GTK 3 + WebKitGTK 4.1 window shell.
//
// Everything here runs on the GTK main thread. Calls from the page are parsed and
// handed to the CommandSink; answers come back through `BridgeResponder`, which posts
// them to the main thread, where the pending WebKit reply is completed.
#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/shell/activity_throttle.h"
#include "app/shell/bridge_message.h"
#include "app/shell/bridge_script.h"
#include "app/shell/linux/context_menu_policy.h"
#include "app/shell/mime_type.h"
#include "app/shell/navigation_policy.h"
#include "app/shell/window_shell.h"
#include "config/app_config.h"
#include "core/base/secret.h"

namespace tarnwell::app {
namespace {

constexpr const char* kScheme = "tarnwell";

// The application registered by `claim_application` and the window it brings forward
// when another start asks for it. Main thread only.
GtkApplication* registered_application = nullptr;
GtkWidget* presented_window = nullptr;

// Another start of the program asked for the window (the session bus delivers the
// request on the event loop).
void on_application_activate(GApplication* /*application*/, gpointer /*unused*/) { present_window(); }

// The window is being destroyed (closed, or the program ends): a later request finds
// nothing to bring forward.
void forget_presented_window(GtkWidget* window, gpointer /*unused*/) {
  if (presented_window == window) presented_window = nullptr;
}

class GtkShell;

// One call's answer channel. Any thread may answer; the completion runs on the main
// thread through the shell's table of pending replies, so an answer for a call that
// was already completed (or a late destructor) is a no-op there.
class BridgeResponder final : public Responder {
 public:
  BridgeResponder(GtkShell* shell, std::uint64_t call_id) : shell_(shell), call_id_(call_id) {}
  ~BridgeResponder() override;
  BridgeResponder(const BridgeResponder&) = delete;
  BridgeResponder& operator=(const BridgeResponder&) = delete;

  void respond(std::uint64_t call_id, Reply reply) override;

 private:
  GtkShell* shell_;
  std::uint64_t call_id_;
  std::atomic<bool> answered_{false};
};

// The activity throttle's one-shot timer: a GLib timeout on the main loop.
class GlibActivityTimer final : public ActivityTimer {
 public:
  GlibActivityTimer() = default;
  ~GlibActivityTimer() override { cancel(); }
  GlibActivityTimer(const GlibActivityTimer&) = delete;
  GlibActivityTimer& operator=(const GlibActivityTimer&) = delete;

  void start(MonoTime delay, std::function<void()> fire) override {
    cancel();
    fire_ = std::move(fire);
    // Rounded up: firing early would find the window still open.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(delay).count();
    source_ = g_timeout_add(static_cast<guint>(ms < 0 ? 0 : ms), &GlibActivityTimer::on_timeout, this);
  }
  void cancel() override {
    if (source_ != 0) g_source_remove(source_);
    source_ = 0;
  }

 private:
  static gboolean on_timeout(gpointer self) {
    auto* timer = static_cast<GlibActivityTimer*>(self);
    timer->source_ = 0;
    std::function<void()> fire = std::move(timer->fire_);
    if (fire) fire();
    return G_SOURCE_REMOVE;
  }

  guint source_ = 0;
  std::function<void()> fire_;
};

struct PendingReply {
  WebKitScriptMessageReply* reply = nullptr;  // one reference held
  JSCContext* context = nullptr;              // one reference held
};

class GtkShell final : public WindowShell {
 public:
  explicit GtkShell(ShellServices services) : services_(std::move(services)) {}
  ~GtkShell() override = default;
  GtkShell(const GtkShell&) = delete;
  GtkShell& operator=(const GtkShell&) = delete;

  Status<std::string> build(const AppContext& context) override;
  void run() override;

  // Main thread: answers the page's pending call `call_id`, if it is still pending.
  void complete(std::uint64_t call_id, const std::string& envelope);

 private:
  static void on_scheme_request(WebKitURISchemeRequest* request, gpointer self);
  static gboolean on_script_message(WebKitUserContentManager* manager, JSCValue* value,
                                    WebKitScriptMessageReply* reply, gpointer self);
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);
  static GtkWidget* on_create(WebKitWebView* view, WebKitNavigationAction* action, gpointer self);
  static gboolean on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request, gpointer self);
  static gboolean on_context_menu(WebKitWebView* view, WebKitContextMenu* menu, GdkEvent* event,
                                  WebKitHitTestResult* hit, gpointer self);
  static gboolean on_input(GtkWidget* widget, GdkEvent* event, gpointer self);
  static void on_automation_started(WebKitWebContext* context, WebKitAutomationSession* session, gpointer self);
  static WebKitWebView* on_automation_create_web_view(WebKitAutomationSession* session, gpointer self);
  static void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                                        gpointer self);
  static gboolean run_setup(gpointer self);

  void serve(WebKitURISchemeRequest* request);
  void answer_now(WebKitScriptMessageReply* reply, JSCContext* context, const std::string& envelope);
  void open_externally(const char* uri);

  ShellServices services_;
  InvokeKey key_;
  AppContext context_;
  GlibActivityTimer activity_timer_;
  ActivityThrottle throttle_{system_monotonic_clock(), activity_timer_,
                             [this] { services_.sink->report_activity(); }};
  static constexpr int kMaxPageRestarts = 3;
  int page_restarts_ = 0;
  std::uint64_t next_call_id_ = 0;
  std::unordered_map<std::uint64_t, PendingReply> pending_;
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  WebKitWebContext* web_context_ = nullptr;
};

BridgeResponder::~BridgeResponder() {
  if (answered_.exchange(true)) return;
  // Dropped without an answer: settle the page's promise rather than leave it hanging.
  GtkShell* shell = shell_;
  const std::uint64_t id = call_id_;
  std::string envelope = reply_envelope(Reply::error("the command ended without an answer"));
  post_to_main([shell, id, envelope = std::move(envelope)] { shell->complete(id, envelope); });
}

void BridgeResponder::respond(std::uint64_t call_id, Reply reply) {
  if (call_id != call_id_ || answered_.exchange(true)) return;
  GtkShell* shell = shell_;
  std::string envelope = reply_envelope(reply);
  wipe_string(reply.body);
  post_to_main([shell, call_id, envelope = std::move(envelope)]() mutable {
    shell->complete(call_id, envelope);
    wipe_string(envelope);
  });
}

Status<std::string> GtkShell::build(const AppContext& context) {
  context_ = context;
  if (!gtk_init_check(nullptr, nullptr)) return fail(std::string("failed to initialize GTK (no display?)"));
  if (services_.sink == nullptr || services_.launcher == nullptr) {
    return fail(std::string("the window shell was built without its services"));
  }
  g_set_prgname(std::string(config::kPackageName).c_str());
  g_set_application_name(context_.config.product_name.c_str());

  // Nothing of the page is kept on disk: the page stores nothing in the browser.
  web_context_ = webkit_web_context_new_ephemeral();
  webkit_web_context_set_cache_model(web_context_, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  webkit_web_context_register_uri_scheme(web_context_, kScheme, &GtkShell::on_scheme_request, this, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context_);
  webkit_security_manager_register_uri_scheme_as_secure(security, kScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kScheme);
  if (services_.automation) {
    webkit_web_context_set_automation_allowed(web_context_, TRUE);
    g_signal_connect(web_context_, "automation-started", G_CALLBACK(&GtkShell::on_automation_started), this);
  }

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  const std::string handler(kBridgeHandlerName);
  if (!webkit_user_content_manager_register_script_message_handler_with_reply(content, handler.c_str(),
                                                                                nullptr)) {
    g_object_unref(content);
    return fail(std::string("cannot register the command bridge"));
  }
  const std::string signal = "script-message-with-reply-received::" + handler;
  g_signal_connect(content, signal.c_str(), G_CALLBACK(&GtkShell::on_script_message), this);
  const std::string allow_pattern = std::string(kAppOrigin) + "/*";
  const gchar* allow_list[] = {allow_pattern.c_str(), nullptr};
  std::string source = bridge_script(key_);
  WebKitUserScript* script =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list, nullptr);
  wipe_string(source);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);

  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
  webkit_settings_set_enable_page_cache(settings, FALSE);
  // The page plays no media, keeps nothing in browser storage and draws one 2D canvas:
  // leave the rest off, which also keeps the web process smaller.
  webkit_settings_set_enable_webaudio(settings, FALSE);
  webkit_settings_set_enable_webgl(settings, FALSE);
  webkit_settings_set_enable_media(settings, FALSE);
  webkit_settings_set_enable_mediasource(settings, FALSE);
  webkit_settings_set_enable_media_stream(settings, FALSE);
  webkit_settings_set_enable_webrtc(settings, FALSE);
  webkit_settings_set_enable_encrypted_media(settings, FALSE);
  webkit_settings_set_enable_html5_database(settings, FALSE);
  webkit_settings_set_enable_html5_local_storage(settings, FALSE);
  // Compositing on the GPU costs memory and buys nothing for this page; with
  // software GL (no GPU, or Xvfb) it is slower too.
  webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);

  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context_, "user-content-manager",
                                       content, "settings", settings, "is-controlled-by-automation",
                                       services_.automation ? TRUE : FALSE, nullptr));
  g_object_unref(content);
  g_object_unref(settings);

  g_signal_connect(view_, "decide-policy", G_CALLBACK(&GtkShell::on_decide_policy), this);
  g_signal_connect(view_, "create", G_CALLBACK(&GtkShell::on_create), this);
  g_signal_connect(view_, "permission-request", G_CALLBACK(&GtkShell::on_permission_request), this);
  g_signal_connect(view_, "context-menu", G_CALLBACK(&GtkShell::on_context_menu), this);
  g_signal_connect(view_, "web-process-terminated", G_CALLBACK(&GtkShell::on_web_process_terminated), this);
  gtk_widget_add_events(GTK_WIDGET(view_), GDK_KEY_PRESS_MASK | GDK_BUTTON_PRESS_MASK | GDK_SCROLL_MASK |
                                               GDK_SMOOTH_SCROLL_MASK | GDK_POINTER_MOTION_MASK);
  for (const char* event : {"key-press-event", "button-press-event", "scroll-event", "motion-notify-event"}) {
    g_signal_connect(view_, event, G_CALLBACK(&GtkShell::on_input), this);
  }

  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_set_name(window_, context_.config.window.label.c_str());
  gtk_window_set_title(GTK_WINDOW(window_), context_.config.window.title.c_str());
  gtk_window_set_default_size(GTK_WINDOW(window_), context_.config.window.width, context_.config.window.height);
  GdkGeometry hints{};
  hints.min_width = context_.config.window.min_width;
  hints.min_height = context_.config.window.min_height;
  gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(GTK_WINDOW(window_), context_.config.window.resizable);
  if (!context_.default_icon_png.empty()) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    if (gdk_pixbuf_loader_write(loader, context_.default_icon_png.data(), context_.default_icon_png.size(),
                                nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
      if (GdkPixbuf* icon = gdk_pixbuf_loader_get_pixbuf(loader)) gtk_window_set_default_icon(icon);
    }
    g_object_unref(loader);
  }
  g_signal_connect(window_, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  g_signal_connect(window_, "destroy", G_CALLBACK(&forget_presented_window), nullptr);
  presented_window = window_;
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));

  webkit_web_view_load_uri(view_, std::string(kAppStartUri).c_str());
  gtk_widget_show_all(window_);
  gtk_widget_grab_focus(GTK_WIDGET(view_));
  g_idle_add(&GtkShell::run_setup, this);
  return {};
}

void GtkShell::run() { gtk_main(); }

gboolean GtkShell::run_setup(gpointer self) {
  auto* shell = static_cast<GtkShell*>(self);
  if (shell->services_.setup) {
    Status<std::string> done = shell->services_.setup();
    if (!done) {
      std::fprintf(stderr, "Failed to setup app: error encountered during setup hook: %s\n", done.error().c_str());
      std::exit(1);
    }
  }
  return G_SOURCE_REMOVE;
}

void GtkShell::on_scheme_request(WebKitURISchemeRequest* request, gpointer self) {
  static_cast<GtkShell*>(self)->serve(request);
}

void GtkShell::serve(WebKitURISchemeRequest* request) {
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  const char* path = webkit_uri_scheme_request_get_path(request);
  const EmbeddedAsset* asset = nullptr;
  if (uri != nullptr && decide_navigation(uri, false) == NavigationVerdict::kAllow) {
    asset = context_.assets.find(path != nullptr ? path : "");
  }

  std::string body;
  guint status = 200;
  ContentType type = content_type_for(asset != nullptr ? asset->path : "");
  if (asset == nullptr) {
    status = 404;
    body = "not found";
    type = {"text/plain", true};
  } else if (auto served = decompress_asset(*asset); served) {
    body = std::move(*served);
  } else {
    status = 500;
    body = served.error();
    type = {"text/plain", true};
  }

  const gsize size = body.size();
  GBytes* bytes = g_bytes_new_take(g_memdup2(body.data(), size), size);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  g_bytes_unref(bytes);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(size));
  g_object_unref(stream);
  webkit_uri_scheme_response_set_status(response, status, nullptr);
  const std::string mime(type.mime);
  webkit_uri_scheme_response_set_content_type(response, mime.c_str());
  // WebKit takes the Content-Type from the header map; without it there, style sheets
  // are not applied.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", type.header_value().c_str());
  soup_message_headers_append(headers, "Content-Security-Policy", context_.config.content_security_policy.c_str());
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  soup_message_headers_append(headers, "Cache-Control", "no-store");
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
}

gboolean GtkShell::on_script_message(WebKitUserContentManager* /*manager*/, JSCValue* value,
                                     WebKitScriptMessageReply* reply, gpointer self) {
  auto* shell = static_cast<GtkShell*>(self);
  JSCContext* context = jsc_value_get_context(value);
  char* json = jsc_value_to_json(value, 0);
  const std::string_view text = json != nullptr ? std::string_view(json) : std::string_view();
  const std::uint64_t call_id = ++shell->next_call_id_;
  Result<Invocation, std::string> call = parse_bridge_message(text, shell->key_, call_id);
  if (json != nullptr) {
    sodium_memzero(json, text.size());
    g_free(json);
  }
  if (!call) {
    shell->answer_now(reply, context, reply_envelope(Reply::error(call.error())));
    return TRUE;
  }
  shell->pending_.emplace(call_id, PendingReply{webkit_script_message_reply_ref(reply),
                                                JSC_CONTEXT(g_object_ref(context))});
  shell->services_.sink->dispatch(std::move(*call), std::make_shared<BridgeResponder>(shell, call_id));
  return TRUE;
}

void GtkShell::answer_now(WebKitScriptMessageReply* reply, JSCContext* context, const std::string& envelope) {
  JSCValue* answer = jsc_value_new_string(context, envelope.c_str());
  webkit_script_message_reply_return_value(reply, answer);
  g_object_unref(answer);
}

void GtkShell::complete(std::uint64_t call_id, const std::string& envelope) {
  const auto it = pending_.find(call_id);
  if (it == pending_.end()) return;
  const PendingReply pending = it->second;
  pending_.erase(it);
  answer_now(pending.reply, pending.context, envelope);
  webkit_script_message_reply_unref(pending.reply);
  g_object_unref(pending.context);
}

void GtkShell::open_externally(const char* uri) {
  if (!services_.launcher->open(uri)) {
    g_warning("could not start the system browser");
  }
}

gboolean GtkShell::on_decide_policy(WebKitWebView* /*view*/, WebKitPolicyDecision* decision,
                                    WebKitPolicyDecisionType type, gpointer self) {
  auto* shell = static_cast<GtkShell*>(self);
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;  // the navigation was already allowed
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  WebKitURIRequest* request = webkit_navigation_action_get_request(action);
  const char* uri = webkit_uri_request_get_uri(request);
  const bool clicked = webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
                       webkit_navigation_action_is_user_gesture(action);
  const std::string_view target = uri != nullptr ? uri : "";
  const NavigationVerdict verdict = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION
                                        ? decide_new_window(target, clicked)
                                        : decide_navigation(target, clicked);
  switch (verdict) {
    case NavigationVerdict::kAllow:
      webkit_policy_decision_use(decision);
      break;
    case NavigationVerdict::kOpenExternally:
      webkit_policy_decision_ignore(decision);
      shell->open_externally(uri);
      break;
    case NavigationVerdict::kRefuse:
      webkit_policy_decision_ignore(decision);
      break;
  }
  return TRUE;
}

GtkWidget* GtkShell::on_create(WebKitWebView* /*view*/, WebKitNavigationAction* /*action*/, gpointer /*self*/) {
  return nullptr;  // no second window, ever
}

gboolean GtkShell::on_permission_request(WebKitWebView* /*view*/, WebKitPermissionRequest* request,
                                         gpointer /*self*/) {
  // The page copies secrets to the clipboard and clears it; it asks for nothing else.
  if (WEBKIT_IS_CLIPBOARD_PERMISSION_REQUEST(request)) {
    webkit_permission_request_allow(request);
  } else {
    webkit_permission_request_deny(request);
  }
  return TRUE;
}

gboolean GtkShell::on_context_menu(WebKitWebView* /*view*/, WebKitContextMenu* menu, GdkEvent* /*event*/,
                                   WebKitHitTestResult* /*hit*/, gpointer /*self*/) {
  std::vector<WebKitContextMenuItem*> items;
  std::vector<ContextMenuEntry> entries;
  for (GList* l = webkit_context_menu_get_items(menu); l != nullptr; l = l->next) {
    auto* item = WEBKIT_CONTEXT_MENU_ITEM(l->data);
    items.push_back(item);
    entries.push_back({webkit_context_menu_item_get_stock_action(item),
                       webkit_context_menu_item_is_separator(item) != FALSE});
  }
  const std::vector<bool> keep = kept_context_menu_entries(entries);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!keep[i]) webkit_context_menu_remove(menu, items[i]);
  }
  return webkit_context_menu_get_n_items(menu) == 0 ? TRUE : FALSE;  // TRUE: no menu at all
}

gboolean GtkShell::on_input(GtkWidget* /*widget*/, GdkEvent* /*event*/, gpointer self) {
  auto* shell = static_cast<GtkShell*>(self);
  shell->throttle_.on_input();
  return FALSE;  // the page still gets the event
}

void GtkShell::on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                                         gpointer self) {
  // A crashed page would leave a blank window; start it again, a few times at most so
  // a page that always crashes does not spin. Its calls still in flight settle into
  // nothing.
  auto* shell = static_cast<GtkShell*>(self);
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API || shell->page_restarts_ >= kMaxPageRestarts) return;
  ++shell->page_restarts_;
  webkit_web_view_load_uri(view, std::string(kAppStartUri).c_str());
}

void GtkShell::on_automation_started(WebKitWebContext* /*context*/, WebKitAutomationSession* session,
                                     gpointer self) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, std::string(config::kAutomationName).c_str());
  webkit_application_info_set_version(info, config::kVersionMajor, config::kVersionMinor, config::kVersionPatch);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(&GtkShell::on_automation_create_web_view), self);
}

WebKitWebView* GtkShell::on_automation_create_web_view(WebKitAutomationSession* /*session*/, gpointer self) {
  return static_cast<GtkShell*>(self)->view_;
}

}  // namespace

Result<InstanceClaim, std::string> claim_application(bool unique) {
  if (!gtk_init_check(nullptr, nullptr)) return fail(std::string("failed to initialize GTK (no display?)"));
  if (registered_application != nullptr) return InstanceClaim::kFirst;
  const std::string id(config::kIdentifier);
  GtkApplication* application =
      gtk_application_new(id.c_str(), unique ? G_APPLICATION_DEFAULT_FLAGS : G_APPLICATION_NON_UNIQUE);
  g_signal_connect(application, "activate", G_CALLBACK(&on_application_activate), nullptr);
  GError* error = nullptr;
  if (!g_application_register(G_APPLICATION(application), nullptr, &error)) {
    // The bus was there but would not take the id: nothing can be asked of another
    // program, so the data folder's lock decides, as it does with no bus at all.
    g_clear_error(&error);
    g_object_unref(application);
    return InstanceClaim::kFirst;
  }
  if (g_application_get_is_remote(G_APPLICATION(application))) {
    // The request is sent asynchronously: see it out before this process ends.
    g_application_activate(G_APPLICATION(application));
    if (GDBusConnection* bus = g_application_get_dbus_connection(G_APPLICATION(application))) {
      g_dbus_connection_flush_sync(bus, nullptr, nullptr);
    }
    // Not released: this process ends now, and a registered application released
    // before it leaves the bus only earns a warning.
    return InstanceClaim::kForwarded;
  }
  // Kept for the life of the process: it owns the id and answers the next starts.
  registered_application = application;
  return InstanceClaim::kFirst;
}

bool present_window() {
  if (presented_window == nullptr) return false;
  gtk_widget_show(presented_window);
  gtk_window_present(GTK_WINDOW(presented_window));
  return true;
}

std::unique_ptr<WindowShell> make_window_shell(ShellServices services) {
  return std::make_unique<GtkShell>(std::move(services));
}

}  // namespace tarnwell::app
