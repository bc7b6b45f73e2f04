#include "app/shell/app_backend.h"

#include <string>

namespace tarnwell::app {
namespace {

// Used while this build carries no dispatcher: every command says so.
class NoDispatcherSink final : public CommandSink {
 public:
  void dispatch(Invocation call, std::shared_ptr<Responder> responder) override {
    responder->respond(call.call_id, Reply::error(call.command + " is not available in this build"));
  }
  void report_activity() override {}
};

}  // namespace

AppBackend make_app_backend() {
  AppBackend backend;
  backend.sink = std::make_unique<NoDispatcherSink>();
  return backend;
}

}  // namespace tarnwell::app
