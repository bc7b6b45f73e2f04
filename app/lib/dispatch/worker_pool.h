// Worker threads for the asynchronous commands. The pool grows with demand: a job
// that finds no idle worker gets a new thread, so a long wait (a browser sign-in can
// take minutes) never starves other commands. Idle workers end after a while.
//
// Ownership: owns its threads; the destructor waits for every running and queued job.
// Thread-safety: `submit` may be called from any thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tarnwell::app {

class WorkerPool final {
 public:
  explicit WorkerPool(std::chrono::milliseconds idle_timeout = std::chrono::seconds(60));
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool();

  // Runs `job` on a worker. Throws std::system_error when no worker is idle and the
  // system refuses a new thread.
  void submit(std::function<void()> job);

  // Threads alive now (for tests).
  [[nodiscard]] std::size_t thread_count() const;

 private:
  void run();
  void reap_finished_locked();

  const std::chrono::milliseconds idle_timeout_;
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  std::vector<std::thread::id> finished_;  // ended workers not yet joined
  std::size_t idle_ = 0;
  std::size_t alive_ = 0;
  bool stopping_ = false;
};

}  // namespace tarnwell::app
