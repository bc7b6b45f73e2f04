// Bad input from the page at every command: for each command of the command table (so
// a command added later is covered without touching this file), calls through the real
// dispatcher with a required argument missing, each argument of the wrong type, nested
// 100,000 levels deep or 10 MB long, the whole argument text nested instead of an
// object, and unexpected extra arguments. Each call answers once, with the argument
// sentence or the command's normal answer; nothing crashes, no call ends in a "task …
// panicked" answer or a fatal end, and the state lock is never left poisoned. The table
// runs once with the vault locked and once unlocked (with the 10 MB texts), so bad input
// also reaches the bodies that need keys.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "app/lib/db/data_dir.h"
#include "app/lib/db/setup.h"
#include "app/lib/dispatch/command_table.h"
#include "app/lib/dispatch/dispatcher.h"
#include "app/lib/dispatch/registration.h"
#include "app/lib/state/app_state.h"
#include "core/crypto/random.h"

namespace tarnwell::app {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr auto kWait = std::chrono::seconds(60);  // bound for each answer
constexpr std::size_t kOversized = 10 * 1024 * 1024;
constexpr std::size_t kDepth = 100'000;
// Nothing listens on the discard port of the loopback address: a command that gets as
// far as the network is refused at once.
constexpr const char* kNoServer = "http://127.0.0.1:9";

class Answers final : public Responder {
 public:
  void respond(std::uint64_t call_id, Reply reply) override {
    {
      std::lock_guard lock(mutex_);
      ++counts_[call_id];
      replies_[call_id] = std::move(reply);
    }
    cv_.notify_all();
  }
  // The reply, or nullopt when none came in time.
  std::optional<Reply> wait(std::uint64_t call_id) {
    std::unique_lock lock(mutex_);
    if (!cv_.wait_for(lock, kWait, [&] { return replies_.contains(call_id); })) return std::nullopt;
    return replies_.at(call_id);
  }
  int count(std::uint64_t call_id) {
    std::lock_guard lock(mutex_);
    return counts_[call_id];
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  std::map<std::uint64_t, Reply> replies_;
  std::map<std::uint64_t, int> counts_;
};

std::string nested_array(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A well-formed value for each argument: texts a command can take, records empty or
// minimal, server addresses where nothing answers.
json good_value(const ArgSpec& arg) {
  switch (arg.kind) {
    case ArgKind::Text:
    case ArgKind::OptionalText:
      return arg.key == "serverUrl" ? json(kNoServer) : json("x");
    case ArgKind::Record:
      return arg.key == "item" ? json{{"name", "n"}} : json::object();
    case ArgKind::OptionalRecord:
      return json::object();
  }
  return nullptr;
}

bool required(const ArgSpec& arg) { return arg.kind == ArgKind::Text || arg.kind == ArgKind::Record; }
bool text_kind(const ArgSpec& arg) { return arg.kind == ArgKind::Text || arg.kind == ArgKind::OptionalText; }

std::string args_prefix(std::string_view cmd, std::string_view key) {
  return "invalid args `" + std::string(key) + "` for command `" + std::string(cmd) + "`: ";
}

class BadArguments : public ::testing::TestWithParam<bool> {
 protected:
  static void SetUpTestSuite() {
    // No command may touch the real home folder (downloads, settings, data).
    home_ = new fs::path(fs::temp_directory_path() / ("tarnwell-badargs-home-" + std::to_string(::getpid())));
    fs::create_directories(*home_);
    ::setenv("HOME", home_->c_str(), 1);
    ::setenv("XDG_DATA_HOME", (*home_ / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (*home_ / "config").c_str(), 1);
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    fs::remove_all(*home_, ignored);
    delete home_;
  }

  void SetUp() override {
    CommandTable table;
    register_all_commands(table);
    DispatcherOptions options;
    const fs::path dir = *home_ / ("data-" + std::to_string(GetParam()));
    options.setup = [dir](const AppState& s) {
      return setup_hook(s, FixedDataDirResolver(dir), SetupOptions{.start_watcher = false});
    };
    options.fatal = [this](const std::string& m) {
      std::lock_guard lock(fatal_mutex_);
      fatals_.push_back(m);
    };
    dispatcher_ = std::make_unique<Dispatcher>(state_, std::move(table), std::move(options));
  }

  void TearDown() override { dispatcher_.reset(); }

  // One call; checks that it was answered exactly once, without a worker failure, and
  // that the state lock is still sound. Answers the reply.
  Reply call(std::string_view command, std::string args_text, const std::string& what) {
    if (GetParam()) {
      auto g = lock_state(state_);
      if (!g->keys) g->keys.emplace(random_key());
    }
    const std::uint64_t id = next_id_++;
    dispatcher_->dispatch(Invocation{id, std::string(command), std::move(args_text), false}, answers_);
    const std::optional<Reply> reply = answers_->wait(id);
    EXPECT_TRUE(reply.has_value()) << command << " " << what << ": no answer";
    EXPECT_EQ(answers_->count(id), 1) << command << " " << what;
    EXPECT_FALSE(state_.poisoned()) << command << " " << what;
    if (!reply) return Reply::error("<no answer>");
    EXPECT_EQ(reply->body.find("panicked"), std::string::npos) << command << " " << what << ": " << reply->body;
    return *reply;
  }

  static fs::path* home_;
  AppState state_ = AppState::create();
  std::shared_ptr<Answers> answers_ = std::make_shared<Answers>();
  std::unique_ptr<Dispatcher> dispatcher_;
  std::uint64_t next_id_ = 1;
  std::mutex fatal_mutex_;
  std::vector<std::string> fatals_;
};

fs::path* BadArguments::home_ = nullptr;

TEST_P(BadArguments, EveryCommandAnswersBadArgumentsWithASentence) {
  std::size_t commands = 0;
  for (const CommandSpec& spec : all_command_specs()) {
    ++commands;
    const std::string cmd(spec.name);
    json good = json::object();
    for (const ArgSpec& a : spec.args) good[std::string(a.key)] = good_value(a);
    const Reply baseline = call(cmd, good.dump(), "with good arguments");

    // Extra members change nothing.
    json extra = good;
    extra["unexpected"] = json::array({1, json{{"a", nullptr}}});
    extra["__proto__"] = json::object();
    const Reply with_extra = call(cmd, extra.dump(), "with extra arguments");
    EXPECT_EQ(with_extra.ok, baseline.ok) << cmd;
    if (!baseline.ok && !with_extra.ok) {
      EXPECT_EQ(with_extra.body, baseline.body) << cmd;
    }

    // The whole argument text nested instead of an object: read as no members.
    const Reply deep_text = call(cmd, nested_array(kDepth), "with nested argument text");
    const Reply no_members = call(cmd, "{}", "without arguments");
    EXPECT_EQ(deep_text.ok, no_members.ok) << cmd;
    if (!deep_text.ok && !no_members.ok) {
      EXPECT_EQ(deep_text.body, no_members.body) << cmd;
    }

    for (const ArgSpec& a : spec.args) {
      const std::string key(a.key);
      if (required(a)) {
        json missing = good;
        missing.erase(key);
        const Reply r = call(cmd, missing.dump(), "without " + key);
        EXPECT_FALSE(r.ok) << cmd << " without " << key;
        EXPECT_EQ(r.body, args_prefix(cmd, key) + "command " + cmd + " missing required key " + key);
      }

      json mistyped = good;
      mistyped[key] = text_kind(a) ? json(5) : json("text");
      const Reply wrong = call(cmd, mistyped.dump(), key + " of the wrong type");
      EXPECT_FALSE(wrong.ok) << cmd << " " << key << " of the wrong type";
      if (text_kind(a)) {
        EXPECT_EQ(wrong.body, args_prefix(cmd, key) + "invalid type: integer `5`, expected a string");
      } else {
        EXPECT_TRUE(wrong.body.starts_with(args_prefix(cmd, key))) << wrong.body;
      }

      json others = good;
      others.erase(key);
      std::string deep = others.dump();
      deep.insert(1, json(key).dump() + ":" + nested_array(kDepth) + (others.empty() ? "" : ","));
      const Reply nested = call(cmd, deep, key + " nested");
      EXPECT_FALSE(nested.ok) << cmd << " " << key << " nested";
      EXPECT_TRUE(nested.body.starts_with(args_prefix(cmd, key))) << nested.body.substr(0, 200);

      // Long texts once, in the pass that reaches the bodies that need keys.
      if (text_kind(a) && GetParam()) {
        json big = good;
        big[key] = std::string(kOversized, 'a');
        const Reply r = call(cmd, big.dump(), key + " of 10 MB");
        // A long text is still a text: the command's own answer, not an argument sentence.
        EXPECT_FALSE(r.body.starts_with("invalid args")) << cmd << " " << key << ": " << r.body.substr(0, 200);
      }
    }
  }
  EXPECT_EQ(commands, all_command_specs().size());
  EXPECT_GE(commands, 49u);

  // The program goes on: no fatal end, the lock is sound, and the status answers.
  EXPECT_FALSE(state_.poisoned());
  {
    std::lock_guard lock(fatal_mutex_);
    EXPECT_TRUE(fatals_.empty()) << fatals_.front();
  }
  EXPECT_TRUE(call("vault_status", "{}", "at the end").ok);
}

INSTANTIATE_TEST_SUITE_P(LockedAndUnlocked, BadArguments, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("Unlocked") : std::string("Locked");
                         });

}  // namespace
}  // namespace tarnwell::app
