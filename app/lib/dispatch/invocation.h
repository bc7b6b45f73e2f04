// What the window's bridge hands to the dispatcher, and how answers come back.
//
// The bridge (app/shell) parses the page's message, checks the invoke key, and calls
// `Dispatcher::dispatch` with an `Invocation` and its `Responder`. The dispatcher
// answers every invocation exactly once, from whichever thread finished it; the
// responder is responsible for carrying the answer to the GTK main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tarnwell::app {

struct Invocation {
  std::uint64_t call_id = 0;  // the bridge's own id of this call, echoed in the reply
  std::string command;        // e.g. "list_items"
  std::string args_json;      // the arguments object exactly as the page sent it ("{}" when none)
  bool timed = false;         // set by the page for its timed calls (status poll, background sync,
                              // pending-devices and approval polls): they check the idle limit but
                              // do not reset the idle time
};

// One answer: a JSON value (`ok`) or an error sentence.
struct Reply {
  bool ok = false;
  std::string body;  // the JSON text of the value when ok, else the plain error sentence

  static Reply value(std::string json) { return {true, std::move(json)}; }
  static Reply error(std::string sentence) { return {false, std::move(sentence)}; }
};

// Receives answers. May be called from any thread; implementations hand the reply to
// the thread that owns the page (the GTK main thread) themselves.
class Responder {
 public:
  virtual ~Responder() = default;
  virtual void respond(std::uint64_t call_id, Reply reply) = 0;
};

}  // namespace tarnwell::app

namespace tarnwell::app {

// The dispatcher as the window shell sees it.
class CommandSink {
 public:
  virtual ~CommandSink() = default;
  // Routes one call; its answer goes to `responder` exactly once, from any thread.
  virtual void dispatch(Invocation call, std::shared_ptr<Responder> responder) = 0;
  // Key, pointer or wheel input in the window: counts as user activity for auto-lock.
  // Returns at once; the work happens on the command thread.
  virtual void report_activity() = 0;
};

}  // namespace tarnwell::app
