// A device that runs one synchronisation on a database file and exits: the crash tests
// start it as a child process, kill it at chosen moments and start it again on the
// same file.
//
//   sync_crash_driver DIR BASE_URL ACCESS_TOKEN VAULT_KEY_B64 SHARING_KEY_B64
//
// Opens DIR/tarnwell.db as the program does (WAL journal, schema upgrade), runs one
// `sync_all` and prints the report's JSON (exit 0) or the error sentence (exit 1).
// Exit 2: bad arguments or a database that does not open (the sentence is printed).
#include <cstdio>
#include <string>

#include "app/lib/db/setup.h"
#include "core/api/client.h"
#include "core/codec/base64.h"
#include "core/vault/sync.h"

namespace {

bool read_key(const char* text, tarnwell::Key32& key) {
  auto bytes = tarnwell::base64_decode(text);
  if (!bytes || bytes->size() != tarnwell::Key32::size()) return false;
  key = tarnwell::Key32(std::span<const std::uint8_t, 32>(bytes->data(), 32));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tarnwell;
  if (argc != 6) {
    std::puts("usage: sync_crash_driver DIR BASE_URL ACCESS_TOKEN VAULT_KEY_B64 SHARING_KEY_B64");
    return 2;
  }
  Key32 vault_key;
  Key32 sharing_key;
  if (!read_key(argv[4], vault_key) || !read_key(argv[5], sharing_key)) {
    std::puts("keys must be base64 of 32 bytes");
    return 2;
  }
  auto db = app::open_local_database(argv[1]);
  if (!db) {
    std::puts(db.error().c_str());
    return 2;
  }
  ApiClient api(argv[2]);
  api.set_token(argv[3]);
  auto report = sync_all(*db, api, vault_key, &sharing_key);
  if (!report) {
    std::puts(report.error().message().c_str());
    return 1;
  }
  std::puts(write_sync_report(*report).c_str());
  return 0;
}
