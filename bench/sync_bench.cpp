// Synchronisation against the stand-in server on loopback, with a real database file
// (WAL, as the program opens it):
//   FirstSyncPull10k        a new device pulls a 10,000-item vault;
//   IncrementalSync1Changed one local edit pushed and pulled back in that vault;
// and, to separate the client's own work from the network and the server:
//   PullRequest10k          the same pull as one client request (network, server,
//                           reply reading; nothing stored);
//   RawHttpPull10k          the bare HTTP exchange (network and server only);
// and single requests: GetMe on a kept-alive connection, RecordAuditEvent on one of
// its own.
#include <benchmark/benchmark.h>

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/lib/db/setup.h"
#include "core/api/client.h"
#include "core/codec/base64.h"
#include "core/crypto/aead.h"
#include "core/crypto/random.h"
#include "core/vault/item_payload.h"
#include "core/vault/store.h"
#include "core/vault/sync.h"
#include "tests/server/stand_in_server.h"

namespace {

using namespace tarnwell;

constexpr int kItems = 10'000;
constexpr const char* kEmail = "bench@example.com";

std::span<const std::uint8_t> bytes_of(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::vector<std::uint8_t> sealed_item(const Key32& key, const std::string& id, int n) {
  ItemPayload p;
  p.type = "login";
  p.name = "Item " + std::to_string(n);
  p.username = "user" + std::to_string(n) + "@example.com";
  p.password = "correct-horse-battery-" + std::to_string(n);
  p.url = "https://service" + std::to_string(n) + ".example.com/login";
  p.notes = "Some notes about this login, long enough to be realistic.";
  auto text = write_item_payload(p);
  return *aead_seal(key, bytes_of(id), bytes_of(*text));
}

// One server with a 10,000-item vault, shared by every benchmark of the run.
struct Fixture {
  test_server::StandInServer server;
  Key32 vault_key = random_key();
  std::string token;

  Fixture() {
    if (!server.start()) std::abort();
    test_server::AccountSpec spec;
    spec.email = kEmail;
    spec.auth_key = base64_encode(random_bytes(32));
    spec.kdf.salt = base64_encode(random_bytes(16));
    spec.wrapped_vault_key = base64_encode(random_bytes(72));
    server.add_account(spec);
    for (int i = 0; i < kItems; ++i) {
      char id[40];
      std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", i);
      server.plant_item(kEmail, id, base64_encode(sealed_item(vault_key, id, i)));
    }
    server.set_access_token_lifetime(std::chrono::hours(24));
    token = server.issue_tokens(kEmail)->access_token;
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// How many connections the requests logged since the last clear came on.
double connections_used(const test_server::StandInServer& server) {
  std::set<int> ports;
  for (const auto& r : server.requests()) ports.insert(r.remote_port);
  return static_cast<double>(ports.size());
}

// A database file in a fresh folder, opened as the program opens it.
struct LocalDb {
  std::filesystem::path dir;
  std::optional<Database> db;

  LocalDb() {
    dir = std::filesystem::temp_directory_path() / ("tarnwell-sync-bench-" + std::to_string(random_u64()));
    auto opened = app::open_local_database(dir);
    if (!opened) std::abort();
    db = std::move(opened).value();
  }
  ~LocalDb() {
    db.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  LocalDb(const LocalDb&) = delete;
  LocalDb& operator=(const LocalDb&) = delete;
};

void BM_FirstSyncPull10k(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    state.PauseTiming();
    auto local = std::make_unique<LocalDb>();
    ApiClient api(f.server.base_url());
    api.set_token(f.token);
    state.ResumeTiming();
    auto report = sync_all(*local->db, api, f.vault_key, nullptr);
    if (!report || report->pulled != static_cast<std::uint64_t>(kItems)) state.SkipWithError("first sync failed");
    state.PauseTiming();
    local.reset();
    state.ResumeTiming();
  }
  state.counters["items"] = kItems;
}
BENCHMARK(BM_FirstSyncPull10k)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_IncrementalSync1Changed(benchmark::State& state) {
  Fixture& f = fixture();
  LocalDb local;
  ApiClient api(f.server.base_url());
  api.set_token(f.token);
  if (!sync_all(*local.db, api, f.vault_key, nullptr)) {
    state.SkipWithError("initial sync failed");
    return;
  }
  const std::string id = "00000000-0000-4000-8000-000000000042";
  int n = 0;
  f.server.clear_requests();
  for (auto _ : state) {
    state.PauseTiming();
    if (!upsert_local_item(*local.db, id, sealed_item(f.vault_key, id, 100000 + n++), std::nullopt)) {
      state.SkipWithError("local edit failed");
    }
    state.ResumeTiming();
    auto report = sync_all(*local.db, api, f.vault_key, nullptr);
    if (!report || report->pushed != 1 || report->pulled != 1) state.SkipWithError("incremental sync failed");
  }
  state.counters["connections"] = connections_used(f.server);
}
BENCHMARK(BM_IncrementalSync1Changed)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();

void BM_PullRequest10k(benchmark::State& state) {
  Fixture& f = fixture();
  ApiClient api(f.server.base_url());
  api.set_token(f.token);
  for (auto _ : state) {
    auto pulled = pull_changes(api, std::nullopt, 0);
    if (!pulled || pulled->items.size() != static_cast<std::size_t>(kItems)) state.SkipWithError("pull failed");
  }
}
BENCHMARK(BM_PullRequest10k)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_RawHttpPull10k(benchmark::State& state) {
  Fixture& f = fixture();
  httplib::Client http(f.server.host(), f.server.port());
  const httplib::Headers headers{{"Authorization", "Bearer " + f.token}, {"Accept", "*/*"}};
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto res = http.Get("/api/v1/sync?since=0", headers);
    if (!res || res->status != 200) state.SkipWithError("raw pull failed");
    bytes = res ? res->body.size() : 0;
  }
  state.counters["reply_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RawHttpPull10k)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

namespace {

void BM_GetMe(benchmark::State& state) {
  Fixture& f = fixture();
  ApiClient api(f.server.base_url());
  api.set_token(f.token);
  for (auto _ : state) {
    if (!api.get_me()) state.SkipWithError("get_me failed");
  }
}
BENCHMARK(BM_GetMe)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// A request that must reach the server once (an audit entry): it does not go out on a
// kept-alive connection, so each one pays for a connection of its own.
void BM_RecordAuditEvent(benchmark::State& state) {
  Fixture& f = fixture();
  ApiClient api(f.server.base_url());
  api.set_token(f.token);
  if (!api.get_me()) state.SkipWithError("get_me failed");
  f.server.clear_requests();
  for (auto _ : state) {
    if (!api.record_audit_event("secret.copy", "item", "00000000-0000-4000-8000-000000000042", "Item 42")) {
      state.SkipWithError("record_audit_event failed");
    }
  }
  state.counters["connections"] = connections_used(f.server);
}
BENCHMARK(BM_RecordAuditEvent)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace
