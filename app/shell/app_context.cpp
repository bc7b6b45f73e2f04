/*
 * Fills the application context from build-time constants and the embedded asset table. The work
 * runs on a dedicated thread with a larger stack, and the caller joins it before returning.
 * Results come back through a `ContextJob` on the caller's stack. Any exception in the thread ends
 * the process with status 101 instead of returning an error.
 */
#include "app/shell/app_context.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>

#include "config/app_config.h"

namespace tarnwell::app {
namespace {

// 8 × 1024 × 1024 = 8,388,608 bytes.
constexpr std::size_t kContextThreadStack = 8u * 1024u * 1024u;

// The thread writes `result`, and the caller reads it only after `pthread_join`. That join keeps
// the two from touching it at once and keeps the job alive while the thread uses it.
struct ContextJob {
  AssetTable assets;
  std::optional<AppContext> result;
};

// The body of the context thread.
void* context_thread_main(void* arg) {
  auto* job = static_cast<ContextJob*>(arg);
  try {
    job->result = build_context(job->assets);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "the generated application context failed during creation: %s\n", e.what());
    // `_Exit` ends the process without running atexit handlers or static destructors.
    std::_Exit(101);
  } catch (...) {
    std::fputs("the generated application context failed during creation\n", stderr);
    std::_Exit(101);
  }
  return nullptr;
}

}  // namespace

AppContext build_context(AssetTable assets) {
  AppContext ctx;
  ctx.config.product_name = config::kProductName;
  ctx.config.version = config::kVersion;
  ctx.config.identifier = config::kIdentifier;
  ctx.config.window.label = config::kWindowLabel;
  ctx.config.window.page = config::kWindowPage;
  ctx.config.window.title = config::kWindowTitle;
  ctx.config.window.width = config::kWindowWidth;
  ctx.config.window.height = config::kWindowHeight;
  ctx.config.window.min_width = config::kWindowMinWidth;
  ctx.config.window.min_height = config::kWindowMinHeight;
  ctx.config.content_security_policy = config::kContentSecurityPolicy;
  ctx.config.dev_server_url = config::kDevServerUrl;
  ctx.config.frontend_dist = config::kFrontendDist;
  ctx.package.name = config::kProductName;
  ctx.package.version = config::kVersion;
  ctx.package.description = config::kDescription;
  ctx.package.package_name = config::kPackageName;
  // Copies the table's view of the entries; the asset bytes are not copied.
  ctx.assets = assets;
  ctx.default_icon_png = embedded_default_icon();
  // A front end without its entry page is treated as a build failure. Inside the context thread
  // this exception becomes exit status 101.
  if (ctx.assets.find("/index.html") == nullptr) {
    throw std::runtime_error("the embedded front end has no index.html");
  }
  return ctx;
}

Result<AppContext, std::string> build_context_on_thread(AssetTable assets) {
  ContextJob job{assets, std::nullopt};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kContextThreadStack);
  pthread_t thread{};
  const int rc = pthread_create(&thread, &attr, context_thread_main, &job);
  // The attributes are needed only by `pthread_create`, so they can be destroyed whether or not it
  // succeeded.
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    return fail(std::string("unable to create thread with 8MiB stack: ") + std::strerror(rc));
  }
  // "app-context" is 11 characters, within Linux's 15-character thread-name limit.
  pthread_setname_np(thread, "app-context");
  const int jrc = pthread_join(thread, nullptr);
  if (jrc != 0) return fail(std::string("failed to join thread: ") + std::strerror(jrc));
  // `result` stays empty only if `build_context` did not return normally.
  if (!job.result) return fail(std::string("the generated application context failed during creation"));
  // Moves the context out before `job` goes out of scope.
  return std::move(*job.result);
}

}  // namespace tarnwell::app
