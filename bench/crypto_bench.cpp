// Costs of the vault's slow and hot crypto paths: the master-key derivation for new
// key material (65536 KiB, 3 passes, 4 lanes) on 4 threads and on 1, and opening a
// 1 KiB item blob.
#include "core/crypto/aead.h"
#include "core/crypto/kdf.h"
#include "core/crypto/random.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using tarnwell::kNewKdfParams;

void BM_Argon2idNewParams(benchmark::State& state) {
  const auto threads = static_cast<std::uint32_t>(state.range(0));
  const std::vector<std::uint8_t> password(24, 'p');
  const auto salt = tarnwell::random_bytes(tarnwell::kNewSaltBytes);
  std::vector<std::uint8_t> out(32);
  for (auto _ : state) {
    if (!tarnwell::argon2id_derive(out, password, salt, {}, {}, kNewKdfParams, threads).ok()) {
      state.SkipWithError("argon2id failed");
      break;
    }
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_Argon2idNewParams)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AeadOpen1KiB(benchmark::State& state) {
  const tarnwell::Key32 key = tarnwell::random_key();
  const std::vector<std::uint8_t> ad = {'i', 't', 'e', 'm'};
  const std::vector<std::uint8_t> plain(1024, 'x');
  auto sealed = tarnwell::aead_seal(key, ad, plain);
  if (!sealed.ok()) {
    state.SkipWithError("seal failed");
    return;
  }
  for (auto _ : state) {
    auto opened = tarnwell::aead_open(key, ad, *sealed);
    benchmark::DoNotOptimize(opened.ok());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 1024);
}
BENCHMARK(BM_AeadOpen1KiB);

}  // namespace
