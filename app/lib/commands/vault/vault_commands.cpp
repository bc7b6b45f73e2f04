/*
 * Fills the command table with the local-vault commands, each a lambda that holds the state lock
 * only around its call into the items, records or settings code. Commands installed with `install`
 * read and check their JSON arguments before a body is built, so a missing or malformed argument
 * fails without touching the state. `install_text` commands get positional text arguments instead.
 * Listings and lookups release the lock before serialising their answer, while writes keep it
 * until their reply is built.
 */
#include "app/lib/commands/vault/vault_commands.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "app/lib/items/item_full.h"
#include "app/lib/items/listings.h"
#include "app/lib/items/save.h"
#include "app/lib/records/generator_options.h"
#include "app/lib/records/settings.h"
#include "core/base/secret.h"
#include "core/codec/json_writer.h"

namespace tarnwell::app {
namespace {

// Encodes the text as a JSON string literal, so quotes and control characters come out escaped.
std::string json_string(const std::string& s) {
  return to_compact_json(nlohmann::ordered_json(s));
}

// An error result becomes an error reply carrying its sentence; a value becomes a JSON string.
Reply text_reply(Result<std::string, std::string> r) {
  if (!r) return Reply::error(std::move(r).error());
  return Reply::value(json_string(r.value()));
}

// For commands with nothing to return: success answers the JSON literal null.
Reply null_reply(const Status<std::string>& s) { return s ? Reply::value("null") : Reply::error(s.error()); }

// A listing: built under the lock, written after it is released.
template <class Build, class Write>
Reply listing(const AppState& state, Build build, Write write) {
  // The immediately invoked lambda bounds the guard, so the lock is already released when `write`
  // serialises the list; a build failure is passed on unchanged.
  auto list = [&] {
    auto guard = lock_state(state);
    return build(guard.inner());
  }();
  if (!list) return Reply::error(std::move(list).error());
  return Reply::value(write(list.value()));
}

}  // namespace

void register_vault_commands(CommandTable& table, WallClock clock) {
  must(table.install_text("list_items", [](const AppState& state, TextArgs&) {
    return listing(state, list_items, write_item_summaries);
  }));
  must(table.install_text("list_folders", [](const AppState& state, TextArgs&) {
    return listing(state, list_folders, write_folder_summaries);
  }));
  must(table.install_text("list_shared_folders", [](const AppState& state, TextArgs&) {
    return listing(state, list_shared_folders, write_shared_folder_summaries);
  }));

  // The item is parsed and checked when the command arrives; the parsed value is kept in a
  // shared_ptr captured by the body, which moves it into save_item under the lock.
  must(table.install("save_item", [](const CommandArgs& args) -> Result<CommandBody, std::string> {
    const nlohmann::json* v = args.find("item");
    if (v == nullptr) return fail(args.missing("item"));
    auto item = read_item_full_value(*v);
    if (!item) return fail(args.invalid("item", item.error()));
    auto shared = std::make_shared<ItemFull>(std::move(item).value());
    return CommandBody([shared](const AppState& state) {
      auto guard = lock_state(state);
      return text_reply(save_item(guard.inner(), std::move(*shared)));
    });
  }));

  must(table.install_text("save_folder", [](const AppState& state, TextArgs& args) {
    std::optional<std::string> id = args.optional(0);
    auto guard = lock_state(state);
    return text_reply(save_folder(guard.inner(), std::move(id), args[1]));
  }));

  // This body passes the state itself rather than a locked guard, so no state lock is taken here.
  must(table.install("generate_password", [](const CommandArgs& args) -> Result<CommandBody, std::string> {
    auto opts = args.optional_value<GeneratorOptions>("opts");
    if (!opts) return fail(std::move(opts).error());
    return CommandBody([opts = opts.value()](const AppState& state) {
      auto password = generate_password(state, opts);
      if (!password) return Reply::error(std::move(password).error());
      Reply reply = Reply::value(json_string(password.value()));
      // The reply already holds its own JSON copy, so the password's buffer is wiped before it is
      // dropped.
      wipe_string(password.value());
      return reply;
    });
  }));

  must(table.install_text("get_item", [](const AppState& state, TextArgs& args) {
    // The lock covers only the lookup; the answer is moved into the reply after release.
    auto answer = [&] {
      auto guard = lock_state(state);
      return get_item(guard.inner(), args[0]);
    }();
    if (!answer) return Reply::error(std::move(answer).error());
    return Reply::value(std::move(answer).value());
  }));
  must(table.install_text("delete_item", [](const AppState& state, TextArgs& args) {
    auto guard = lock_state(state);
    return null_reply(delete_item(guard.inner(), args[0]));
  }));
  must(table.install_text("delete_folder", [](const AppState& state, TextArgs& args) {
    auto guard = lock_state(state);
    return null_reply(delete_folder(guard.inner(), args[0]));
  }));
  // `clock` is captured by value, so every call reads the clock given at registration; the code is
  // formatted after the lock is released.
  must(table.install_text("totp_now", [clock](const AppState& state, TextArgs& args) {
    auto code = [&] {
      auto guard = lock_state(state);
      return totp_now(guard.inner(), args[0], clock);
    }();
    if (!code) return Reply::error(std::move(code).error());
    return Reply::value(write_totp_code(code.value()));
  }));

  must(table.install_text("get_settings", [](const AppState& state, TextArgs&) {
    // Only the number is copied under the lock; the settings JSON is written after release.
    std::uint64_t minutes = 0;
    {
      auto guard = lock_state(state);
      minutes = guard->auto_lock_minutes;
    }
    return Reply::value(write_settings(Settings{minutes}));
  }));
  // Only autoLockMinutes is kept from the parsed settings; set_auto_lock_minutes may still refuse
  // it with an error sentence.
  must(table.install("set_settings", [](const CommandArgs& args) -> Result<CommandBody, std::string> {
    auto settings = args.value<Settings>("settings");
    if (!settings) return fail(std::move(settings).error());
    return CommandBody([minutes = settings->autoLockMinutes](const AppState& state) {
      auto guard = lock_state(state);
      return null_reply(set_auto_lock_minutes(guard.inner(), minutes));
    });
  }));
}

}  // namespace tarnwell::app
