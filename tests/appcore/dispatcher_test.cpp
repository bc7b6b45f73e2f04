/*
 * Tests the Dispatcher end to end. It runs a set-up step once, then runs commands from a
 * CommandTable and answers each Invocation exactly once through a Responder. Harness wires a
 * temporary data folder, a manual clock starting at 500 s, a recording responder and a fatal
 * callback that keeps every message. The tests cover status and lock answers, missing names and
 * bodies, which calls move last activity, and timed polls that only check the idle limit. They
 * also cover window input through report_activity and ActivityThrottle, arrival order after
 * set-up, side-by-side asynchronous bodies, lock poisoning, failed set-up, and the environment's
 * data folder.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/lib/db/data_dir.h"
#include "app/lib/db/setup.h"
#include "app/lib/dispatch/core_commands.h"
#include "app/lib/dispatch/dispatcher.h"
#include "app/lib/dispatch/registration.h"
#include "app/lib/state/app_state.h"
#include "app/shell/activity_throttle.h"

namespace tarnwell::app {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

// Every wait is bounded, so a call that is never answered fails the test instead of hanging it.
constexpr auto kWait = std::chrono::seconds(20);  // bound for every wait below

// Collects answers; each call must be answered exactly once.
class RecordingResponder final : public Responder {
 public:
  // Each answer raises the id's count, so a second answer to the same call shows up as a count of
  // 2. Notifying after the mutex is released lets waiters wake straight into the lock.
  void respond(std::uint64_t call_id, Reply reply) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ++counts_[call_id];
      replies_[call_id] = std::move(reply);
    }
    cv_.notify_all();
  }
  // "ok:<json>" or "err:<sentence>"; "timeout" when nothing came.
  std::string wait(std::uint64_t call_id) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate form handles spurious wake-ups and also answers that arrived before the wait
    // began.
    if (!cv_.wait_for(lock, kWait, [&] { return replies_.count(call_id) > 0; })) return "timeout";
    const Reply& r = replies_.at(call_id);
    return (r.ok ? "ok:" : "err:") + r.body;
  }
  bool answered(std::uint64_t call_id) {
    std::lock_guard<std::mutex> lock(mutex_);
    return replies_.count(call_id) > 0;
  }
  // operator[] inserts zero for an id that was never answered, so such an id reads as 0.
  int count(std::uint64_t call_id) {
    std::lock_guard<std::mutex> lock(mutex_);
    return counts_[call_id];
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  std::map<std::uint64_t, Reply> replies_;
  std::map<std::uint64_t, int> counts_;
};

class TempDir {
 public:
  // mkdtemp fills in the XXXXXX in place and creates the folder, so it needs the string's writable
  // buffer. A null result is reported without stopping the test.
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "tarnwell-dispatch-XXXXXX").string();
    EXPECT_NE(::mkdtemp(tmpl.data()), nullptr);
    path_ = tmpl;
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The policies fragment that every vault_status answer below embeds unchanged.
const std::string kDefaults =
    R"("policies":{"minMasterPasswordLength":10,"generatorMinLength":8,"maxAutoLockMinutes":0,"sharedFolderCreation":"admins"})";

// Members are destroyed in reverse order, so the dispatcher goes first and its threads stop before
// the responder, fatal list, state and folder they use.
struct Harness {
  TempDir tmp;
  // Starting at 500 s gives a fresh state a last activity of 500 s, so a command run 10 s later
  // that records activity reads 510 s.
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(seconds(500));
  AppState state = AppState::create(clock);
  std::shared_ptr<RecordingResponder> responder = std::make_shared<RecordingResponder>();
  std::mutex fatal_mutex;
  std::vector<std::string> fatals;
  std::promise<void> fatal_seen;
  std::unique_ptr<Dispatcher> dispatcher;
  std::uint64_t next_id = 1;

  // The real set-up on a temporary folder (no watcher thread), or `setup` if given.
  void start(CommandTable table, std::function<Status<std::string>(const AppState&)> setup = {}) {
    DispatcherOptions options;
    const fs::path dir = tmp.path() / "com.kelmora.tarnwell";
    // Without an explicit set-up, the real set-up runs on the temporary folder with the watcher
    // off. Only the tests' own calls then check the idle limit against the manual clock.
    options.setup = setup ? std::move(setup) : [dir](const AppState& s) {
      return setup_hook(s, FixedDataDirResolver(dir), SetupOptions{.start_watcher = false});
    };
    options.fatal = [this](const std::string& m) {
      std::lock_guard<std::mutex> lock(fatal_mutex);
      fatals.push_back(m);
      // The promise is fulfilled only for the first message, since a second set_value would throw.
      if (fatals.size() == 1) fatal_seen.set_value();
    };
    dispatcher = std::make_unique<Dispatcher>(state, std::move(table), std::move(options));
  }
  // send returns the id at once, while call also blocks until that id is answered.
  std::uint64_t send(const std::string& command, const std::string& args = "{}", bool timed = false) {
    const std::uint64_t id = next_id++;
    dispatcher->dispatch(Invocation{id, command, args, timed}, responder);
    return id;
  }
  std::string call(const std::string& command, const std::string& args = "{}", bool timed = false) {
    return responder->wait(send(command, args, timed));
  }
  std::string first_fatal() {
    // A promise hands out one future, so first_fatal can be used only once per Harness.
    if (fatal_seen.get_future().wait_for(kWait) != std::future_status::ready) return "timeout";
    std::lock_guard<std::mutex> lock(fatal_mutex);
    return fatals.front();
  }
  // Places keys and the limit without moving last activity, the same way the auto-lock tests do.
  void unlock(std::uint64_t minutes = 5) {
    auto g = lock_state(state);
    g->auto_lock_minutes = minutes;
    g->keys.emplace(Key32());
  }
  MonoTime last_activity() {
    auto g = lock_state(state);
    return g->last_activity;
  }
};

// Registers only the core commands; the others answer with a not-available sentence.
CommandTable core_table() {
  CommandTable t;
  register_core_commands(t);
  return t;
}

TEST(Dispatcher, AnswersStatusAndLockEndToEnd) {
  Harness h;
  h.start(core_table());
  // A fresh folder has no account, a 5-minute default limit and nothing pending.
  EXPECT_EQ(h.call("vault_status"),
            R"(ok:{"state":"no_account","email":null,"serverUrl":null,"autoLockMinutes":5,"pending":0,"hasKeypair":false,"isAdmin":false,)" +
                kDefaults + R"(,"recoveryEscrowed":false})");

  {
    auto g = lock_state(h.state);
    // vault_status was already answered, so set-up must have stored the connection before the
    // first command ran.
    ASSERT_TRUE(g->db.has_value()) << "set-up stored the connection before the first command";
    ASSERT_TRUE(set_meta_text(*g->db, "email", "ann@example.org").ok());
    ASSERT_TRUE(set_meta_text(*g->db, "last_server", "https://v.example.org").ok());
    const std::uint8_t blob[] = {1};
    // One stored local item is counted as pending (1) in the unlocked answer, while the locked
    // answers below report 0.
    ASSERT_TRUE(upsert_local_item(*g->db, "i", blob, std::nullopt).ok());
  }
  h.unlock();
  EXPECT_EQ(h.call("vault_status"),
            R"(ok:{"state":"unlocked","email":"ann@example.org","serverUrl":"https://v.example.org","autoLockMinutes":5,"pending":1,"hasKeypair":false,"isAdmin":false,)" +
                kDefaults + R"(,"recoveryEscrowed":false})");
  EXPECT_EQ(h.call("lock"),
            R"(ok:{"state":"locked","email":"ann@example.org","serverUrl":"https://v.example.org","autoLockMinutes":5,"pending":0,"hasKeypair":false,"isAdmin":false,)" +
                kDefaults + R"(,"recoveryEscrowed":false})");
  // Locking a locked vault is no error.
  EXPECT_EQ(h.call("lock").substr(0, 20), R"(ok:{"state":"locked")");
  {
    auto g = lock_state(h.state);
    // Locking drops the keys but keeps the database connection.
    EXPECT_TRUE(g->db.has_value()) << "lock keeps the database";
  }
}

TEST(Dispatcher, UnknownNamesAndMissingBodies) {
  Harness h;
  h.start(core_table());
  // A name outside the table is not found, while a listed name without a body answers its
  // not-available sentence; both are errors.
  EXPECT_EQ(h.call("Lock"), "err:command Lock not found");
  EXPECT_EQ(h.call("vault-status"), "err:command vault-status not found");
  EXPECT_EQ(h.call("list_items"), "err:list_items is not available in this build");
  EXPECT_EQ(h.call("unlock", R"({"masterPassword":"pw"})"), "err:unlock is not available in this build");
}

// Which calls record activity: the table's rule, with timed calls checking only.
TEST(Dispatcher, ActivityRule) {
  struct Case {
    const char* name;
    const char* command;
    const char* args;
    bool timed;
    bool moves_activity;
  };
  // Activity moves only for an untimed call to a non-quiet command whose arguments pass the frame,
  // whether that command is synchronous or asynchronous.
  const Case cases[] = {
      {"vault_status records", "vault_status", "{}", false, true},
      {"lock does not", "lock", "{}", false, false},
      {"timed vault_status does not", "vault_status", "{}", true, false},
      {"refused arguments do not", "save_folder", R"({"id":null})", false, false},
      {"async with bad arguments does not", "unlock", R"({"masterPassword":5})", false, false},
      {"async command records", "unlock", R"({"masterPassword":"p"})", false, true},
      {"quiet async does not", "logout", "{}", false, false},
      {"quiet sync does not", "get_settings", "{}", false, false},
      {"sync command records", "get_item", R"({"id":"x"})", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.start(core_table());
    // The first call also waits out set-up. lock is quiet, so last activity stays at 500 s.
    ASSERT_NE(h.call("lock"), "timeout");  // set-up done
    h.clock->advance(seconds(10));
    h.call(c.command, c.args, c.timed);
    // 500 + 10 = 510 s, reached only if this call recorded activity.
    EXPECT_EQ(h.last_activity() == seconds(510), c.moves_activity);
  }
}

TEST(Dispatcher, TimedStatusPollLocksAfterTheLimitWithoutKeepingTheVaultOpen) {
  Harness h;
  h.start(core_table());
  ASSERT_NE(h.call("lock"), "timeout");
  {
    auto g = lock_state(h.state);
    // With an email stored, the status reads unlocked or locked rather than no_account.
    ASSERT_TRUE(set_meta_text(*g->db, "email", "ann@example.org").ok());
  }
  h.unlock(5);
  h.clock->advance(seconds(200));
  // Unlocked at 500 s with a 300 s limit, the poll at 700 s stays open and does not move activity.
  // The poll at 800 s reaches 300 s idle and locks.
  EXPECT_EQ(h.call("vault_status", "{}", true).substr(0, 22), R"(ok:{"state":"unlocked")");
  h.clock->advance(seconds(100));
  EXPECT_EQ(h.call("vault_status", "{}", true).substr(0, 20), R"(ok:{"state":"locked")");
}

TEST(Dispatcher, WindowInputCountsAsActivity) {
  Harness h;
  h.start(core_table());
  ASSERT_NE(h.call("lock"), "timeout");
  h.clock->advance(seconds(42));
  // The report is queued onto the command thread. The following synchronous lock call returns only
  // after it has run, and lock itself is quiet, so 500 + 42 = 542 s comes from the report.
  h.dispatcher->report_activity();
  // The report runs on the command thread, before any later synchronous call.
  ASSERT_NE(h.call("lock"), "timeout");
  EXPECT_EQ(h.last_activity(), seconds(542));
}

// The window's throttle in front of the dispatcher: a burst of input from 0 s to 29 s
// keeps the vault open for a full minute after its last input, not after its first.
TEST(Dispatcher, ThrottledWindowInputCountsFromTheLastInputOfABurst) {
  // A timer the test fires by hand, keeping the delay and callback the throttle gave it.
  class HandTimer final : public ActivityTimer {
   public:
    void start(MonoTime delay, std::function<void()> fire) override {
      delay_ = delay;
      fire_ = std::move(fire);
    }
    void cancel() override { fire_ = nullptr; }
    std::optional<MonoTime> delay_;
    std::function<void()> fire_;
  };
  Harness h;
  h.start(core_table());
  ASSERT_NE(h.call("lock"), "timeout");
  {
    auto g = lock_state(h.state);
    ASSERT_TRUE(set_meta_text(*g->db, "email", "ann@example.org").ok());
  }
  h.unlock(1);
  HandTimer timer;
  // The throttle forwards input to report_activity either at once or when the timer fires.
  ActivityThrottle throttle(h.clock, timer, [&] { h.dispatcher->report_activity(); });
  // A timed status read moves no activity; it returns after every report queued before
  // it has run, so the clock may move on.
  auto settle = [&] { ASSERT_NE(h.call("vault_status", "{}", true), "timeout"); };
  const MonoTime t0 = h.clock->now();

  // The first input of a burst is reported straight away, so last activity is t0.
  throttle.on_input();  // 0 s: reported at once
  settle();
  EXPECT_EQ(h.last_activity(), t0);
  h.clock->set(t0 + seconds(29));
  // Input at 29 s is held back, and the timer is armed for the remaining 1 s of the 30 s window.
  throttle.on_input();  // 29 s: inside the window, held back
  settle();
  EXPECT_EQ(h.last_activity(), t0);
  ASSERT_TRUE(timer.fire_);
  EXPECT_EQ(timer.delay_, seconds(1));
  h.clock->set(t0 + seconds(30));
  // The held-back report is stamped with the clock at firing time, t0 + 30 s.
  timer.fire_();  // the window closes: the held-back input is reported
  settle();

  h.clock->set(t0 + seconds(60));
  // At 60 s only 30 s have passed since the report, below the 60 s limit.
  EXPECT_EQ(h.call("vault_status", "{}", true).substr(0, 22), R"(ok:{"state":"unlocked")");
  h.clock->set(t0 + seconds(90));
  // At 90 s, 60 s have passed since the report, so the poll locks. Counting from the burst's first
  // input would have locked at 60 s.
  EXPECT_EQ(h.call("vault_status", "{}", true).substr(0, 20), R"(ok:{"state":"locked")");
}

// Set-up blocks until released. Calls sent meanwhile wait, and afterwards they run in the order
// they were sent.
TEST(Dispatcher, CallsWaitForSetupThenRunInArrivalOrder) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::vector<std::string> order;
  std::mutex order_mutex;
  CommandTable table = core_table();
  for (const char* name : {"get_item", "delete_item", "totp_now"}) {
    ASSERT_TRUE(table
                    .install_text(name,
                                  [&, name](const AppState&, TextArgs&) {
                                    std::lock_guard<std::mutex> lock(order_mutex);
                                    order.emplace_back(name);
                                    return Reply::value("null");
                                  })
                    .ok());
  }
  ASSERT_TRUE(table
                  .install_text("sync_now",
                                [](const AppState& s, TextArgs&) {
                                  auto g = lock_state(s);
                                  return Reply::value(g->db ? "\"db\"" : "\"no db\"");
                                })
                  .ok());
  Harness h;  // after what its threads use, so it is torn down first
  const fs::path dir = h.tmp.path() / "app";
  // This set-up waits on the shared future before running the real set-up.
  h.start(std::move(table), [released, dir](const AppState& s) {
    released.wait();
    return setup_hook(s, FixedDataDirResolver(dir), SetupOptions{.start_watcher = false});
  });
  const auto async_id = h.send("sync_now");
  const auto a = h.send("get_item", R"({"id":"1"})");
  const auto b = h.send("delete_item", R"({"id":"2"})");
  const auto c = h.send("totp_now", R"({"id":"3"})");
  // Before the release nothing is answered, asynchronous calls included, so set-up gates every
  // command.
  EXPECT_FALSE(h.responder->answered(async_id));
  EXPECT_FALSE(h.responder->answered(a));
  release.set_value();
  // The asynchronous body finds the database that set-up stored.
  EXPECT_EQ(h.responder->wait(async_id), R"(ok:"db")");
  for (auto id : {a, b, c}) EXPECT_EQ(h.responder->wait(id), "ok:null");
  // get_item, delete_item and totp_now are synchronous, so they ran one after another in send
  // order; the mutex guards the vector against the command thread.
  EXPECT_EQ(order, (std::vector<std::string>{"get_item", "delete_item", "totp_now"}));
}

TEST(Dispatcher, AsynchronousCommandsRunSideBySide) {
  // Several bodies that can only finish together: a fixed pool of one or two workers
  // would never answer them.
  constexpr int kCalls = 6;
  // The barrier opens only when all six bodies have arrived, so every call is answered only if all
  // six run at once.
  std::barrier meet(kCalls);
  CommandTable table = core_table();
  ASSERT_TRUE(table
                  .install_text("sync_now",
                                [&](const AppState&, TextArgs&) {
                                  meet.arrive_and_wait();
                                  return Reply::value("true");
                                })
                  .ok());
  Harness h;
  h.start(std::move(table));
  std::vector<std::uint64_t> ids;
  for (int i = 0; i < kCalls; ++i) ids.push_back(h.send("sync_now"));
  for (auto id : ids) {
    EXPECT_EQ(h.responder->wait(id), "ok:true");
    EXPECT_EQ(h.responder->count(id), 1);
  }
}

// A body that throws while holding the lock: the answer names the task; afterwards an
// asynchronous command fails with the poisoned-lock message and the command thread ends
// the program.
TEST(Dispatcher, PoisoningPath) {
  // Three bodies: one throws while holding the lock, one only takes the lock, and one throws
  // without any lock.
  CommandTable table = core_table();
  ASSERT_TRUE(table
                  .install_text("get_item",
                                [](const AppState& s, TextArgs&) -> Reply {
                                  auto g = lock_state(s);
                                  // The exception unwinds through the live guard, so the lock
                                  // becomes poisoned.
                                  throw std::runtime_error("boom \"inside\"");
                                })
                  .ok());
  ASSERT_TRUE(table
                  .install_text("sync_now",
                                [](const AppState& s, TextArgs&) -> Reply {
                                  auto g = lock_state(s);
                                  return Reply::value("null");
                                })
                  .ok());
  ASSERT_TRUE(table
                  .install_text("delete_item",
                                [](const AppState&, TextArgs&) -> Reply { throw std::runtime_error("no lock held"); })
                  .ok());
  Harness h;
  h.start(std::move(table));

  // Throwing without the lock answers the panic sentence and leaves the lock sound.
  const std::string no_lock = h.call("delete_item", R"({"id":"x"})");
  // rfind with position 0 succeeds only at the start, so this is a starts-with check on the error.
  EXPECT_EQ(no_lock.rfind("err:task ", 0), 0u) << no_lock;
  EXPECT_NE(no_lock.find(R"( panicked with message "no lock held")"), std::string::npos) << no_lock;
  EXPECT_FALSE(h.state.poisoned());

  const std::string panicked = h.call("get_item", R"({"id":"x"})");
  // The message is quoted with its inner quotes escaped.
  EXPECT_NE(panicked.find(R"( panicked with message "boom \"inside\"")"), std::string::npos) << panicked;
  EXPECT_TRUE(h.state.poisoned());

  // Asynchronous: its touch of the state already meets the poisoned lock.
  const std::string async = h.call("sync_now");
  EXPECT_EQ(async.rfind("err:task ", 0), 0u) << async;
  EXPECT_NE(async.find(R"( panicked with message "state mutex poisoned")"), std::string::npos) << async;

  // Synchronous: fatal.
  const auto id = h.send("vault_status");
  EXPECT_EQ(h.first_fatal(), "state mutex poisoned");
  EXPECT_FALSE(h.responder->answered(id));
}

TEST(Dispatcher, FailedSetupIsFatalAndNothingRuns) {
  std::atomic<bool> ran{false};
  CommandTable table = core_table();
  ASSERT_TRUE(table.install_text("sync_now", [&](const AppState&, TextArgs&) {
                     ran = true;
                     return Reply::value("null");
                   }).ok());
  Harness h;
  // A set-up that fails stands in for the real one; its message is wrapped into the fatal
  // sentence.
  h.start(std::move(table), [](const AppState&) -> Status<std::string> { return fail(std::string("unknown path")); });
  h.send("sync_now");
  h.send("vault_status");
  EXPECT_EQ(h.first_fatal(), "Failed to setup app: error encountered during setup hook: unknown path");
  // Resetting joins every thread, so ran is read only after no body can still start.
  h.dispatcher.reset();  // joins every thread
  EXPECT_FALSE(ran);
}

// make_app_dispatcher resolves its data folder from XDG_DATA_HOME and creates the database file
// under an application folder inside it.
TEST(Dispatcher, ProgramDispatcherUsesTheDataFolderFromTheEnvironment) {
  TempDir tmp;
  const char* old = std::getenv("XDG_DATA_HOME");
  // The old value is copied because setenv may invalidate the pointer getenv returned.
  const std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", tmp.path().c_str(), 1);
  {
    auto clock = std::make_shared<ManualClock>();
    auto dispatcher = make_app_dispatcher(AppState::create(clock));
    auto responder = std::make_shared<RecordingResponder>();
    dispatcher->dispatch(Invocation{1, "vault_status", "{}", false}, responder);
    // The first status call on an empty folder reports that there is no account yet.
    EXPECT_EQ(responder->wait(1).substr(0, 25), R"(ok:{"state":"no_account",)");
  }
  // The environment is restored only after the dispatcher has been destroyed at the end of the
  // block.
  if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
  EXPECT_TRUE(fs::exists(tmp.path() / "com.kelmora.tarnwell" / "tarnwell.db"));
}

}  // namespace
}  // namespace tarnwell::app
