// Listing and saving in a vault of 10,000 items of about 600 bytes each, in a database
// file opened as the program opens it (WAL, SQLite's default durability).
//
// BM_OpenParseFloor   opens and parses the same 10,000 blobs from memory: no
//                     database, no summaries, no sorting. list_items is compared to it.
// BM_ListItems        the list_items body: read the rows, open, parse, summarise, sort.
// BM_ListItemsJson    the same plus writing the answer.
// BM_SaveItem         save_item of one existing item (a password change) as it runs.
// BM_SaveItemNoSync   the same with PRAGMA synchronous=OFF: the difference is the disk
//                     sync of each commit.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/lib/db/setup.h"
#include "app/lib/items/item_full.h"
#include "app/lib/items/item_rows.h"
#include "app/lib/items/listings.h"
#include "app/lib/items/save.h"
#include "app/lib/state/app_state.h"
#include "core/crypto/aead.h"
#include "core/crypto/random.h"
#include "core/vault/store.h"

namespace {

using namespace tarnwell;
using namespace tarnwell::app;

// Builds one 10,000-item vault on first use and shares it between the benchmarks, each of which
// holds the state lock for its whole run. Items are generated by a seeded xorshift, so every run
// builds the same vault. The save benchmarks rewrite the first item in place and leave the vault's
// contents and item count unchanged for the others.
constexpr int kItems = 10000;

// Each letter advances the xorshift state `x` in place, so callers get different words by sharing
// one `x`. The state must start nonzero: from 0 it stays 0 and every letter is 'a'. `x % 52`
// covers the 52 letters and never reaches the array's closing NUL.
std::string pseudo_word(std::uint32_t& x, std::size_t n) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string s;
  for (std::size_t i = 0; i < n; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    s.push_back(kLetters[x % 52]);
  }
  return s;
}

// The fields draw from `x` in a fixed order, so a given seed always yields the same item. `i % 50
// == 0` marks 200 of the 10,000 items as favorites.
ItemPayload sample_item(std::uint32_t& x, int i) {
  ItemPayload p;
  p.type = "login";
  p.name = pseudo_word(x, 12);
  p.username = pseudo_word(x, 10) + "@example.com";
  p.password = pseudo_word(x, 20);
  p.url = "https://" + pseudo_word(x, 12) + ".example.com/login";
  p.notes = pseudo_word(x, 60);
  p.favorite = i % 50 == 0;
  p.fields = {{"PIN", pseudo_word(x, 6), true}, {"Recovery", pseudo_word(x, 40), true}};
  p.passwordHistory = {{pseudo_word(x, 20), "1700000000000"}};
  p.data = {{"note", pseudo_word(x, 30)}};
  p.createdAt = "1700000000000";
  p.updatedAt = "1700000000000";
  return p;
}

// One vault shared by every benchmark of the run.
struct Fixture {
  std::filesystem::path dir;
  AppState state = AppState::create();
  std::string first_id;
  std::size_t plaintext_bytes = 0;

  Fixture() {
    // The folder name holds the process id, and any folder already there under that name is
    // removed before the database is opened.
    dir = std::filesystem::temp_directory_path() / ("tarnwell-vault-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto db = open_local_database(dir);
    if (!db) throw std::runtime_error(db.error());
    auto g = lock_state(state);
    g->db = std::move(db).value();
    g->keys = UnlockedKeys(random_key());
    // Fixed nonzero seed, so the 10,000 payloads are the same in every run.
    std::uint32_t x = 2463534242U;
    // One transaction for all inserts, so the commit and its disk sync are paid once rather than
    // 10,000 times.
    auto status = with_transaction(*g->db, [&]() -> Status<StoreError> {
      for (int i = 0; i < kItems; ++i) {
        // The ids run from "item-100000" to "item-109999". They all have the same width, so their
        // text order matches their numeric order.
        const std::string id = "item-" + std::to_string(100000 + i);
        if (i == 0) first_id = id;
        auto text = write_item_full(sample_item(x, i));
        plaintext_bytes += text->size();
        // The item id is the associated data, so each blob opens only under its own id.
        auto blob = aead_seal(g->keys->vault_key, {reinterpret_cast<const std::uint8_t*>(id.data()), id.size()},
                              {reinterpret_cast<const std::uint8_t*>(text->data()), text->size()});
        if (auto s = upsert_local_item(*g->db, id, blob.value(), std::nullopt); !s) return s;
      }
      return {};
    });
    if (!status) throw std::runtime_error(status.error().message());
  }
  ~Fixture() {
    { auto g = lock_state(state); g->db.reset(); }
    std::filesystem::remove_all(dir);
  }
};

Fixture& fixture() {
  // Built on the first call, which falls inside the first benchmark that runs; it is destroyed at
  // program exit.
  static Fixture f;
  return f;
}

void BM_OpenParseFloor(benchmark::State& st) {
  auto g = lock_state(fixture().state);
  // The rows are read once, outside the timed loop, so only decrypting and parsing are measured.
  auto rows = list_live_items(*g->db);
  const Key32& key = g->keys->vault_key;
  for (auto _ : st) {
    std::size_t n = 0;
    for (const StoredItem& row : rows.value()) {
      auto p = open_item_row_with(key, row);
      // Counting the successes gives DoNotOptimize a value that depends on every open.
      n += p ? 1 : 0;
    }
    benchmark::DoNotOptimize(n);
  }
  st.counters["items"] = static_cast<double>(rows->size());
  st.counters["avg_plaintext_bytes"] = static_cast<double>(fixture().plaintext_bytes) / kItems;
}
BENCHMARK(BM_OpenParseFloor)->Unit(benchmark::kMillisecond);

void BM_ListItems(benchmark::State& st) {
  auto g = lock_state(fixture().state);
  for (auto _ : st) {
    auto list = list_items(g.inner());
    if (!list || list->size() != kItems) st.SkipWithError("listing failed");
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_ListItems)->Unit(benchmark::kMillisecond);

void BM_ListItemsJson(benchmark::State& st) {
  auto g = lock_state(fixture().state);
  for (auto _ : st) {
    auto list = list_items(g.inner());
    auto text = write_item_summaries(list.value());
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ListItemsJson)->Unit(benchmark::kMillisecond);

void save_loop(benchmark::State& st, bool sync) {
  auto g = lock_state(fixture().state);
  // Sync is switched off on the shared connection for this run only.
  if (!sync && !g->db->exec("PRAGMA synchronous = OFF")) st.SkipWithError("pragma failed");
  std::uint32_t x = 99U;
  // A separate seed gives a payload that differs from the stored first item, whose id it reuses,
  // so each save updates an existing row.
  ItemFull item{fixture().first_id, std::nullopt, sample_item(x, 1)};
  int n = 0;
  for (auto _ : st) {
    // save_item takes the item by move, so each iteration works on a fresh copy. The password
    // "p0", "p1", … differs every time, so each save is a real change.
    ItemFull copy = item;
    copy.payload.password = "p" + std::to_string(n++);
    auto id = save_item(g.inner(), std::move(copy));
    if (!id) st.SkipWithError("save failed");
  }
  // Sync is set back to FULL so that benchmarks run later on the same file pay for their syncs.
  if (!sync && !g->db->exec("PRAGMA synchronous = FULL")) st.SkipWithError("pragma failed");
}

void BM_SaveItem(benchmark::State& st) { save_loop(st, true); }
BENCHMARK(BM_SaveItem)->Unit(benchmark::kMicrosecond);

void BM_SaveItemNoSync(benchmark::State& st) { save_loop(st, false); }
BENCHMARK(BM_SaveItemNoSync)->Unit(benchmark::kMicrosecond);

}  // namespace
