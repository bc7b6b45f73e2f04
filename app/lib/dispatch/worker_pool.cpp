/*
 * Runs submitted jobs on threads started on demand, each ending after idle_timeout_ without work.
 * The queue, counters and thread list all sit under mutex_. submit queues a job and either wakes a
 * sleeper or starts a thread running run(). A worker that times out records its id so a later
 * submit can join it.
 */
#include "app/lib/dispatch/worker_pool.h"

#include <algorithm>

namespace tarnwell::app {

WorkerPool::WorkerPool(std::chrono::milliseconds idle_timeout) : idle_timeout_(idle_timeout) {}

WorkerPool::~WorkerPool() {
  std::vector<std::thread> threads;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    threads.swap(threads_);
  }
  cv_.notify_all();
  for (auto& t : threads) t.join();
}

void WorkerPool::submit(std::function<void()> job) {
  std::unique_lock<std::mutex> lock(mutex_);
  reap_finished_locked();
  jobs_.push_back(std::move(job));
  // A sleeper is woken only when idle workers at least match the queued jobs: one idle worker with
  // two queued jobs starts a new thread.
  if (idle_ >= jobs_.size()) {
    lock.unlock();
    cv_.notify_one();
    return;
  }
  try {
    threads_.emplace_back([this] { run(); });
    ++alive_;
  } catch (...) {
    // When the thread cannot start, the job is taken back out, so a throwing submit leaves nothing
    // queued.
    jobs_.pop_back();
    throw;
  }
}

std::size_t WorkerPool::thread_count() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return alive_;
}

void WorkerPool::reap_finished_locked() {
  for (const auto id : finished_) {
    auto it = std::find_if(threads_.begin(), threads_.end(), [id](const std::thread& t) { return t.get_id() == id; });
    if (it != threads_.end()) {
      it->join();  // the thread has left run(); joining returns at once
      threads_.erase(it);
    }
  }
  finished_.clear();
}

void WorkerPool::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    if (!jobs_.empty()) {
      auto job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      job = nullptr;  // release captures outside the lock
      lock.lock();
      continue;
    }
    if (stopping_) break;
    ++idle_;
    const bool woke = cv_.wait_for(lock, idle_timeout_, [this] { return stopping_ || !jobs_.empty(); });
    --idle_;
    if (!woke) break;  // idle too long
  }
  --alive_;
  // While stopping, the destructor joins every thread itself, so the id is recorded only for
  // timeouts.
  if (!stopping_) finished_.push_back(std::this_thread::get_id());
}

}  // namespace tarnwell::app
