/*
 * Gives this installation its identity towards the server: a key pair kept in one keychain entry
 * per lower-cased e-mail address, and a display name. load_or_create_device_key holds one
 * process-wide mutex across its keychain lookup and any store. It rebuilds the pair from an
 * existing 32-byte entry, and creates and stores a new pair only when the keychain reports no
 * entry. device_name tries COMPUTERNAME, then HOSTNAME, then a `hostname` child process whose
 * output is read through a pipe under a time limit and a size cap.
 */
#include "core/device/device_identity.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <variant>

#include "core/codec/unicode.h"

// posix_spawnp takes the environment explicitly; passing this gives the child the same environment
// as this process.
extern char** environ;

namespace tarnwell {
namespace {

constexpr std::string_view kLocalSuffix = ".local";
// Bounds on the `hostname` child: how much of its output is read, and how long it may run.
constexpr std::size_t kMaxHostNameOutput = 4096;
constexpr std::chrono::milliseconds kHostNameDeadline{3000};

std::mutex& device_key_mutex() {
  static std::mutex m;
  return m;
}

std::optional<std::string> usable_variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  const std::string_view text(value);
  // A variable that is set but blank or not valid UTF-8 counts as unset, so the next source is
  // tried.
  if (!is_valid_utf8(text) || trim_white_space_view(text).empty()) return std::nullopt;
  return std::string(text);
}

// Runs `hostname` (found on PATH) with no arguments and empty input; answers its
// standard output, or nothing when it cannot be started or does not finish in time.
std::optional<std::string> run_hostname() {
  int out[2];
  // O_CLOEXEC keeps both pipe ends out of any other spawned child; the dup2 action still gives
  // this child the write end as its stdout.
  if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char arg0[] = "hostname";
  char* argv[] = {arg0, nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, "hostname", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must be closed so that read sees end of file once the child exits;
  // otherwise the loop would always wait out the deadline.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return std::nullopt;
  }

  std::string output;
  bool finished = false;
  const auto deadline = std::chrono::steady_clock::now() + kHostNameDeadline;
  while (true) {
    // The remaining time is recomputed on each pass, so EINTR retries and partial reads never
    // stretch the total beyond the deadline.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{out[0], POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buf[512];
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    // End of file, or a failed read, ends the loop and counts as finished.
    if (n <= 0) {
      finished = true;
      break;
    }
    // Bytes past the cap are still read and dropped, so the child never blocks on a full pipe; one
    // last chunk can take the text up to 511 bytes past 4096.
    if (output.size() < kMaxHostNameOutput) output.append(buf, static_cast<std::size_t>(n));
  }
  close(out[0]);
  // A child that missed the deadline is killed, and every child is reaped so none is left behind
  // as a zombie.
  if (!finished) kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!finished) return std::nullopt;
  return output;
}

std::optional<std::string> name_from_command() {
  auto output = run_hostname();
  if (!output || !is_valid_utf8(*output)) return std::nullopt;
  std::string name = trim_white_space(*output);
  // Repeated endings are all removed, e.g. "box.local.local" becomes "box"; the second trim
  // handles "box .local".
  while (name.size() >= kLocalSuffix.size() && name.ends_with(kLocalSuffix)) {
    name.resize(name.size() - kLocalSuffix.size());
  }
  name = trim_white_space(name);
  if (name.empty()) return std::nullopt;
  return name;
}

}  // namespace

std::string DeviceKeyError::message() const {
  if (kind == Kind::Unusable) return "the stored device key is not usable";
  return "the system keystore is unavailable: " + text;
}

std::string device_key_account(std::string_view email) {
  std::string account = "device-key:";
  // Only ASCII letters change, e.g. "A@B" gives "device-key:a@b"; other bytes are kept as they
  // are.
  for (char c : email) account.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  return account;
}

Result<KeyPair, DeviceKeyError> load_or_create_device_key(Keychain& keychain, std::string_view email) {
  const std::lock_guard<std::mutex> hold(device_key_mutex());
  const std::string account = device_key_account(email);

  KeychainLookup found = keychain.lookup(kKeychainService, account);
  if (auto* failure = std::get_if<KeychainFailure>(&found)) {
    return fail(DeviceKeyError{DeviceKeyError::Kind::Keystore, failure->text});
  }
  if (auto* bytes = std::get_if<SecretBytes>(&found)) {
    // An entry of the wrong size is reported and never overwritten: nothing is stored on this
    // path.
    if (bytes->size() != 32) return fail(DeviceKeyError{DeviceKeyError::Kind::Unusable, {}});
    KeyPair pair;
    pair.secret_key = Key32(std::span<const std::uint8_t, 32>(bytes->data(), 32));
    pair.public_key = public_key_from_secret(pair.secret_key);
    return pair;
  }

  // A new pair; its private key (wiped on every path by its type) is returned only
  // once the keychain holds it.
  KeyPair pair = generate_keypair();
  // The pair is returned only after it is stored, so a caller never holds a key the keychain
  // lacks; on failure the new pair is discarded.
  if (auto stored = keychain.store(kKeychainService, account, pair.secret_key.span()); !stored) {
    return fail(DeviceKeyError{DeviceKeyError::Kind::Keystore, std::move(stored).error()});
  }
  return pair;
}

std::string device_name() {
  std::optional<std::string> name = usable_variable("COMPUTERNAME");
  if (!name) name = usable_variable("HOSTNAME");
  if (!name) name = name_from_command();
  return name.value_or("Unknown computer") + " (linux)";
}

}  // namespace tarnwell
