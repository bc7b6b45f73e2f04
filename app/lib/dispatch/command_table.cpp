/*
 * Holds the fixed list of 49 command specs and maps each name to its installed handler. kSpecs
 * gives every command its kind, activity flag and argument list. CommandTable keeps one Entry per
 * spec at the same index, so index_of serves both the spec lookup and the handler lookup. Command
 * areas call install or install_text while the table is being filled; the dispatcher then calls
 * find and prepare for each call. install_text wraps an all-text body in a handler that reads its
 * arguments through read_text_args. For a name with no handler, prepare runs check_args and then
 * answers the not-available sentence.
 */
#include "app/lib/dispatch/command_table.h"

#include <cstdio>
#include <cstdlib>

#include "core/base/secret.h"

namespace tarnwell::app {
namespace {

using K = CommandKind;
using A = ArgKind;

constexpr ArgSpec kNone[] = {{"", A::Text}};  // placeholder; spans below use size 0
constexpr ArgSpec kItem[] = {{"item", A::Record}};
// The read order gives the TextArgs indices: optional(0) is the id, which may be null or absent,
// and [1] is the name.
constexpr ArgSpec kSaveFolder[] = {{"id", A::OptionalText}, {"name", A::Text}};
constexpr ArgSpec kOpts[] = {{"opts", A::OptionalRecord}};
constexpr ArgSpec kId[] = {{"id", A::Text}};
constexpr ArgSpec kSettings[] = {{"settings", A::Record}};
constexpr ArgSpec kSaveExport[] = {{"filename", A::Text}, {"contents", A::Text}};
constexpr ArgSpec kSaveBinary[] = {{"filename", A::Text}, {"dataBase64", A::Text}};
constexpr ArgSpec kPem[] = {{"pem", A::Text}};
// Five required texts, read as TextArgs [0] through [4]; the first key missing in this order is
// the one named in the refusal sentence.
constexpr ArgSpec kCertConvert[] = {{"certificate", A::Text},
                                    {"privateKey", A::Text},
                                    {"chain", A::Text},
                                    {"passphrase", A::Text},
                                    {"target", A::Text}};
constexpr ArgSpec kServerEmailPassword[] = {{"serverUrl", A::Text}, {"email", A::Text}, {"masterPassword", A::Text}};
constexpr ArgSpec kMasterPassword[] = {{"masterPassword", A::Text}};
constexpr ArgSpec kChangePassword[] = {{"currentPassword", A::Text}, {"newPassword", A::Text}};
constexpr ArgSpec kRecover[] = {
    {"serverUrl", A::Text}, {"email", A::Text}, {"recoveryCode", A::Text}, {"newPassword", A::Text}};
constexpr ArgSpec kServerEmail[] = {{"serverUrl", A::Text}, {"email", A::Text}};
constexpr ArgSpec kDeviceId[] = {{"deviceId", A::Text}};
// The fingerprint the approval dialog showed; when given, the key approved must have it.
constexpr ArgSpec kApproveDevice[] = {{"deviceId", A::Text}, {"fingerprint", A::OptionalText}};
constexpr ArgSpec kName[] = {{"name", A::Text}};
constexpr ArgSpec kFolderId[] = {{"folderId", A::Text}};
constexpr ArgSpec kFolderUserRole[] = {{"folderId", A::Text}, {"userId", A::Text}, {"role", A::Text}};
constexpr ArgSpec kFolderUser[] = {{"folderId", A::Text}, {"userId", A::Text}};
constexpr ArgSpec kCode[] = {{"code", A::Text}};
constexpr ArgSpec kLogAudit[] = {
    {"action", A::Text}, {"targetType", A::Text}, {"targetId", A::Text}, {"targetName", A::Text}};
constexpr ArgSpec kItemId[] = {{"itemId", A::Text}};

// An empty span of size 0, so check_args, read_text_args and install_text loop over nothing for
// these commands and kNone's entry is never read.
constexpr std::span<const ArgSpec> none() { return std::span<const ArgSpec>(kNone, 0); }

// Row order fixes the index of each CommandTable entry. The flag after the kind is
// records_activity: rows set to false, such as lock, generate_password and logout, never call
// touch_activity or check_idle_limit.
const CommandSpec kSpecs[] = {
    // Answered by the dispatcher's own commands.
    {"lock", K::Here, false, none()},
    {"vault_status", K::Here, true, none()},
    {"list_items", K::Here, true, none()},
    {"list_folders", K::Here, true, none()},
    {"list_shared_folders", K::Here, true, none()},
    {"save_item", K::Here, true, kItem},
    {"save_folder", K::Here, true, kSaveFolder},
    {"generate_password", K::Here, false, kOpts},
    // Synchronous commands of the command areas.
    {"security_key_present", K::Sync, false, none()},
    {"get_item", K::Sync, true, kId},
    {"delete_item", K::Sync, true, kId},
    {"delete_folder", K::Sync, true, kId},
    {"totp_now", K::Sync, true, kId},
    {"get_settings", K::Sync, false, none()},
    {"set_settings", K::Sync, true, kSettings},
    {"save_export", K::Sync, false, kSaveExport},
    {"save_binary", K::Sync, false, kSaveBinary},
    {"cert_inspect", K::Sync, false, kPem},
    {"cert_convert", K::Sync, false, kCertConvert},
    // Asynchronous commands.
    {"register", K::Async, true, kServerEmailPassword},
    {"login", K::Async, true, kServerEmailPassword},
    {"unlock", K::Async, true, kMasterPassword},
    {"unlock_with_security_key", K::Async, true, none()},
    {"change_master_password", K::Async, true, kChangePassword},
    {"recover_account", K::Async, true, kRecover},
    {"logout", K::Async, false, none()},
    {"sync_now", K::Async, true, none()},
    {"sso_availability", K::Async, false, kServerEmail},
    {"sso_login", K::Async, true, kServerEmail},
    {"sso_complete", K::Async, true, kMasterPassword},
    {"poll_sso_device_approval", K::Async, true, none()},
    {"pending_devices", K::Async, true, none()},
    {"approve_device", K::Async, true, kApproveDevice},
    {"revoke_device", K::Async, true, kDeviceId},
    {"list_unlock_methods", K::Async, true, none()},
    {"enroll_security_key", K::Async, true, kName},
    {"remove_unlock_method", K::Async, true, kId},
    {"create_shared_folder", K::Async, true, kName},
    {"delete_shared_folder", K::Async, true, kFolderId},
    {"list_shareable_users", K::Async, true, none()},
    {"list_folder_members", K::Async, true, kFolderId},
    {"add_folder_member", K::Async, true, kFolderUserRole},
    {"set_folder_member_role", K::Async, true, kFolderUserRole},
    {"remove_folder_member", K::Async, true, kFolderUser},
    {"create_family", K::Async, true, kName},
    {"family_invite", K::Async, true, none()},
    {"family_join", K::Async, true, kCode},
    {"log_audit", K::Async, true, kLogAudit},
    {"item_audit", K::Async, true, kItemId},
};

constexpr std::size_t kCount = sizeof(kSpecs) / sizeof(kSpecs[0]);
// Adding or removing a row stops the build until this count changes, keeping it equal to the 49
// the header states.
static_assert(kCount == 49);

// A linear scan with byte-exact comparison. It returns kCount for an unknown name, which every
// caller here treats as not found. If a name appeared twice, only its first row could ever be
// reached.
std::size_t index_of(std::string_view name) {
  for (std::size_t i = 0; i < kCount; ++i) {
    if (kSpecs[i].name == name) return i;
  }
  return kCount;
}

// Checks the arguments a command reads: texts fully, records for presence only (the
// command's own reader checks their content).
Status<std::string> check_args(const CommandSpec& spec, const CommandArgs& args) {
  for (const ArgSpec& a : spec.args) {
    switch (a.kind) {
      case ArgKind::Text: {
        auto v = args.text(a.key);
        if (!v) return fail(std::move(v).error());
        // The text is read only to check it, so the copy is zeroed at once; a key such as
        // masterPassword would otherwise stay in freed memory.
        wipe_string(v.value());
        break;
      }
      case ArgKind::OptionalText: {
        auto v = args.optional_text(a.key);
        if (!v) return fail(std::move(v).error());
        if (v.value()) wipe_string(*v.value());
        break;
      }
      case ArgKind::Record:
        // A member holding null is still found and passes; only an absent key gives the missing
        // sentence.
        if (args.find(a.key) == nullptr) return fail(args.missing(a.key));
        break;
      // Nothing reads this value when no handler is installed, so it may be absent, null or any
      // other JSON value.
      case ArgKind::OptionalRecord:
        break;
    }
  }
  return {};
}

}  // namespace

// Zeroes every present value before the vector frees it; an absent optional slot holds nothing to
// wipe.
TextArgs::~TextArgs() {
  for (auto& v : values_) {
    if (v) wipe_string(*v);
  }
}

std::span<const CommandSpec> all_command_specs() { return std::span<const CommandSpec>(kSpecs, kCount); }

const CommandSpec* find_command_spec(std::string_view name) {
  const std::size_t i = index_of(name);
  return i < kCount ? &kSpecs[i] : nullptr;
}

// One entry per spec, in kSpecs order, so an index from index_of is valid in entries_. The spec
// pointers refer to the static kSpecs and stay valid for the life of the program.
CommandTable::CommandTable() {
  entries_.reserve(kCount);
  for (const CommandSpec& s : kSpecs) entries_.push_back(Entry{&s, {}});
}

// The checks run in this order: unknown name, handler already present, empty handler. Installing
// an empty handler for a name that already has one therefore reports the duplicate. Example: a
// second install of "lock" fails with "command lock already has a handler", which must turns into
// an abort.
Status<std::string> CommandTable::install(std::string_view name, CommandHandler handler) {
  const std::size_t i = index_of(name);
  if (i == kCount) return fail("unknown command " + std::string(name));
  if (entries_[i].handler) return fail("command " + std::string(name) + " already has a handler");
  if (!handler) return fail("empty handler for command " + std::string(name));
  entries_[i].handler = std::move(handler);
  return {};
}

Status<std::string> CommandTable::install_text(std::string_view name, TextBody body) {
  const CommandSpec* spec = find_command_spec(name);
  if (spec == nullptr) return fail("unknown command " + std::string(name));
  // Only text kinds are allowed; a command with no arguments, such as lock, passes trivially.
  for (const ArgSpec& a : spec->args) {
    if (a.kind != ArgKind::Text && a.kind != ArgKind::OptionalText) {
      return fail("command " + std::string(name) + " reads a record argument; install a full handler");
    }
  }
  if (!body) return fail("empty handler for command " + std::string(name));
  // The body goes behind a shared_ptr so that the copyable handler and every CommandBody it makes
  // share one body object.
  auto shared = std::make_shared<TextBody>(std::move(body));
  return install(name, [spec, shared](const CommandArgs& args) -> Result<CommandBody, std::string> {
    // This runs on each call and reads the texts in spec order, so for save_folder
    // args.optional(0) is the id and args[1] is the name.
    auto values = read_text_args(*spec, args);
    if (!values) return fail(std::move(values).error());
    // TextArgs cannot be copied, yet std::function needs a copyable callable, so the values are
    // shared. They are wiped when the last copy of this body is destroyed.
    auto held = std::make_shared<TextArgs>(std::move(values).value());
    return CommandBody([shared, held](const AppState& state) { return (*shared)(state, *held); });
  });
}

const CommandTable::Entry* CommandTable::find(std::string_view name) const {
  const std::size_t i = index_of(name);
  return i < kCount ? &entries_[i] : nullptr;
}

// When a handler is installed, it alone decides whether the call is accepted, and the spec's
// argument list is not checked here. Without one, the arguments are still checked: a cert_convert
// call lacking target answers the target sentence, not the not-available one.
Result<CommandBody, std::string> CommandTable::prepare(const Entry& entry, const CommandArgs& args) const {
  if (entry.handler) return entry.handler(args);
  if (auto st = check_args(*entry.spec, args); !st) return fail(std::move(st).error());
  std::string sentence = std::string(entry.spec->name) + " is not available in this build";
  return CommandBody([sentence](const AppState&) { return Reply::error(sentence); });
}

Result<TextArgs, std::string> read_text_args(const CommandSpec& spec, const CommandArgs& args) {
  std::vector<std::optional<std::string>> values;
  values.reserve(spec.args.size());
  // Each ArgSpec yields exactly one slot, with nullopt for an absent optional one, so slot i
  // always matches the i-th ArgSpec. Any kind other than Text goes through optional_text.
  for (const ArgSpec& a : spec.args) {
    if (a.kind == ArgKind::Text) {
      auto v = args.text(a.key);
      if (!v) {
        TextArgs wiped(std::move(values));  // zeroes what was read before the bad one
        return fail(std::move(v).error());
      }
      values.emplace_back(std::move(v).value());
    } else {
      auto v = args.optional_text(a.key);
      if (!v) {
        TextArgs wiped(std::move(values));
        return fail(std::move(v).error());
      }
      values.push_back(std::move(v).value());
    }
  }
  return TextArgs(std::move(values));
}

// Wraps every install during registration, so a wrong name or a duplicate handler ends the process
// before the dispatcher starts.
void must(Status<std::string> status) {
  if (!status) {
    std::fprintf(stderr, "command registration failed: %s\n", status.error().c_str());
    std::abort();
  }
}

}  // namespace tarnwell::app
