// Decoding speed of the strict base64 decoder on a 4 MiB value (the size of a large
// attachment blob), with the encoder and the key-material variant for comparison.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/codec/base64.h"
#include "core/codec/json_document.h"

namespace {

// This is 4 × 1,048,576 = 4,194,304 bytes.
constexpr std::size_t kSize = 4U << 20;

std::vector<std::uint8_t> sample_bytes() {
  std::vector<std::uint8_t> bytes(kSize);
  // A xorshift32 generator (shifts 13, 17, 5) with a fixed seed. Every run gets identical,
  // incompressible-looking input, using the low byte of each state.
  std::uint32_t x = 2463534242U;
  for (auto& b : bytes) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b = static_cast<std::uint8_t>(x);
  }
  return bytes;
}

void BM_Base64Decode4MiB(benchmark::State& state) {
  // The encoding is done before the timed loop, so only decoding is measured.
  const std::string text = tarnwell::base64_encode(sample_bytes());
  for (auto _ : state) {
    auto out = tarnwell::base64_decode(text);
    if (!out.ok()) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(out);
  }
  // Throughput counts the 4,194,304 decoded bytes, not the 5,592,408 base64 characters read, so
  // the rate is per output byte.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kSize));
}
BENCHMARK(BM_Base64Decode4MiB)->Unit(benchmark::kMillisecond);

void BM_Base64DecodeSecret4MiB(benchmark::State& state) {
  const std::string text = tarnwell::base64_encode(sample_bytes());
  for (auto _ : state) {
    auto out = tarnwell::base64_decode_secret(text);
    if (!out.ok()) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kSize));
}
BENCHMARK(BM_Base64DecodeSecret4MiB)->Unit(benchmark::kMillisecond);

void BM_Base64Encode4MiB(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = sample_bytes();
  // DoNotOptimize on the returned string keeps the encode from being dropped as unused.
  for (auto _ : state) benchmark::DoNotOptimize(tarnwell::base64_encode(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kSize));
}
BENCHMARK(BM_Base64Encode4MiB)->Unit(benchmark::kMillisecond);

// A 4 MiB base64 blob inside a JSON reply: the strict parser's cost on top of decoding.
void BM_ParseJsonWith4MiBString(benchmark::State& state) {
  const std::string text = "{\"blob\":\"" + tarnwell::base64_encode(sample_bytes()) + "\"}";
  for (auto _ : state) {
    auto doc = tarnwell::json::parse_json(text);
    if (!doc.ok()) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(doc);
  }
  // Unlike the decode benches, this counts the whole JSON text: 5,592,408 base64 characters plus
  // 11 bytes of wrapper, which is 5,592,419.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseJsonWith4MiBString)->Unit(benchmark::kMillisecond);

}  // namespace
