/*
 * Routes each call from the window either to one command thread or to worker threads, and answers
 * it through its responder. Here and Sync commands become jobs in queue_, which the command thread
 * runs in order after the setup step. Async commands go to the worker pool, and each one waits on
 * cv_ until setup leaves the Starting phase. mutex_ guards queue_, phase_ and closing_, and cv_
 * wakes both the command thread and the waiting workers. stop_with sets the Stopped phase, drops
 * the queued jobs and calls fatal. run_call is the shared frame that decodes arguments, records
 * activity and runs the body.
 */
#include "app/lib/dispatch/dispatcher.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <system_error>

#include "app/lib/state/auto_lock.h"
#include "core/codec/json_document.h"

namespace tarnwell::app {
namespace {

// Example: task 7 with no message gives "task 7 panicked"; with a message, " with message " and
// the quoted text are appended.
std::string panic_sentence(std::uint64_t task, const char* message) {
  std::string out = "task " + std::to_string(task) + " panicked";
  if (message != nullptr) out += " with message " + json::debug_quoted(message);
  return out;
}

}  // namespace

void end_program(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  // _Exit skips destructors and atexit handlers, which is why stderr is flushed first.
  std::_Exit(101);
}

Dispatcher::Dispatcher(AppState state, CommandTable table, DispatcherOptions options)
    : state_(std::move(state)),
      table_(std::move(table)),
      options_(std::move(options)),
      workers_(std::make_unique<WorkerPool>()) {
  // The caller may pass options whose fatal is empty; this puts end_program back so that stop_with
  // never calls an empty function.
  if (!options_.fatal) options_.fatal = [](const std::string& m) { end_program(m); };
  // Started last, once state_, table_ and workers_ are built, because the thread reads them at
  // once.
  command_thread_ = std::thread([this] { command_thread_main(); });
}

Dispatcher::~Dispatcher() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    closing_ = true;
  }
  cv_.notify_all();
  // The command thread leaves only when the queue is empty, so every queued synchronous call runs
  // before this join returns. The workers are released after that.
  command_thread_.join();
  workers_.reset();  // waits for running asynchronous commands
}

void Dispatcher::dispatch(Invocation call, std::shared_ptr<Responder> responder) {
  const CommandTable::Entry* entry = table_.find(call.command);
  if (entry == nullptr) {
    // Nothing will parse this text, so it is zeroed here as CommandArgs would otherwise do. The
    // answer is given on the caller's own thread.
    wipe_string(call.args_json);
    responder->respond(call.call_id, Reply::error("command " + call.command + " not found"));
    return;
  }
  if (entry->spec->kind != CommandKind::Async) {
    post([this, entry, call = std::move(call), responder = std::move(responder)]() mutable {
      run_call(*entry, call, *responder, /*on_command_thread=*/true);
    });
    return;
  }
  const std::uint64_t call_id = call.call_id;
  // A copy kept outside the lambda, because the original is moved into it and the catch below
  // still needs a responder when no thread can be started.
  auto shared_responder = responder;
  try {
    workers_->submit([this, entry, call = std::move(call), responder = std::move(responder)]() mutable {
      if (!wait_until_ready()) return;
      run_call(*entry, call, *responder, /*on_command_thread=*/false);
    });
  } catch (const std::system_error& e) {
    shared_responder->respond(call_id, Reply::error(std::string("OS can't spawn worker thread: ") + e.what()));
  }
}

void Dispatcher::report_activity() {
  post([this] {
    try {
      touch_activity(state_);
    } catch (const StatePoisoned& e) {
      stop_with(e.what());
    }
  });
}

void Dispatcher::post(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (phase_ == Phase::Stopped) return;  // the program is ending
    // Jobs posted before setup finishes wait here and run once the command thread reaches its
    // loop.
    queue_.push_back(std::move(job));
  }
  cv_.notify_all();
}

bool Dispatcher::wait_until_ready() {
  std::unique_lock<std::mutex> lock(mutex_);
  cv_.wait(lock, [this] { return phase_ != Phase::Starting; });
  // Returns false after a fatal stop; the worker then returns without answering its call.
  return phase_ == Phase::Ready;
}

void Dispatcher::stop_with(const std::string& message) {
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    phase_ = Phase::Stopped;
    // The dropped jobs, with their captured calls and responders, are destroyed outside the lock
    // when this function returns, and none of them is answered.
    dropped.swap(queue_);
  }
  cv_.notify_all();
  // Called without the lock held, so if a test's fatal returns, other threads are not blocked.
  options_.fatal(message);
}

void Dispatcher::command_thread_main() {
  if (options_.setup) {
    Status<std::string> st;
    try {
      st = options_.setup(state_);
    } catch (const StatePoisoned& e) {
      stop_with(e.what());
      return;
    }
    if (!st) {
      stop_with("Failed to setup app: error encountered during setup hook: " + st.error());
      return;
    }
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    phase_ = Phase::Ready;
  }
  cv_.notify_all();

  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    cv_.wait(lock, [this] { return closing_ || !queue_.empty() || phase_ == Phase::Stopped; });
    if (phase_ == Phase::Stopped) return;
    if (queue_.empty()) return;  // closing and drained
    auto job = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    job();
    // Releases the job's captures before the lock is taken again, so destructors of calls and
    // responders never run under mutex_.
    job = nullptr;
    lock.lock();
  }
}

void Dispatcher::run_call(const CommandTable::Entry& entry, Invocation& call, Responder& responder,
                          bool on_command_thread) {
  // Ids start at 1 and are shared by the command thread and the workers; they appear only in panic
  // sentences.
  const std::uint64_t task = next_task_id_.fetch_add(1);
  Reply reply;
  try {
    // Building this parses call.args_json and wipes the source text.
    CommandArgs args(call.command, call.args_json);
    auto body = table_.prepare(entry, args);
    if (!body) {
      reply = Reply::error(std::move(body).error());
    } else {
      // Activity is recorded only after the arguments were accepted. A timed call checks the idle
      // limit without resetting the idle time.
      if (entry.spec->records_activity) {
        if (call.timed) {
          check_idle_limit(state_);
        } else {
          touch_activity(state_);
        }
      }
      reply = body.value()(state_);
    }
  } catch (const StatePoisoned& e) {
    // On the command thread a poisoned lock is fatal and the call goes unanswered; on a worker it
    // becomes the panic sentence.
    if (on_command_thread) {
      stop_with(e.what());
      return;  // the program ends; nothing is answered
    }
    reply = Reply::error(panic_sentence(task, e.what()));
  } catch (const std::exception& e) {
    reply = Reply::error(panic_sentence(task, e.what()));
  } catch (...) {
    reply = Reply::error(panic_sentence(task, nullptr));
  }
  responder.respond(call.call_id, std::move(reply));
}

}  // namespace tarnwell::app
