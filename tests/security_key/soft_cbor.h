// A small CBOR codec for the software authenticator (test code only): definite-length
// items of the kinds CTAP2 uses (unsigned and negative integers, byte and text strings,
// arrays, maps, booleans, null). The encoder writes canonical CBOR: shortest heads and
// map keys sorted by their encoded bytes, shorter first.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tarnwell::soft_key {

using Bytes = std::vector<std::uint8_t>;

// Declared ahead so the array and map aliases can name Cbor before its full definition, letting a
// Cbor hold nested items.
struct Cbor;
using CborArray = std::vector<Cbor>;
using CborMap = std::vector<std::pair<Cbor, Cbor>>;

struct Cbor {
  // An integer is held as int64 (CTAP2 needs nothing wider); kind tells bytes from text.
  enum class Kind { Int, Bytes, Text, Array, Map, Bool, Null };
  // Only the field that matches `kind` carries meaning; the others keep their defaults. A
  // default-constructed Cbor is null, which `decode_at` returns for 0xf6.
  Kind kind = Kind::Null;
  std::int64_t i = 0;
  Bytes bytes;
  std::string text;
  // Arrays and maps are held through shared_ptr so the struct can contain itself; copying a Cbor
  // copies the pointer, so both copies share one container.
  std::shared_ptr<CborArray> array;
  std::shared_ptr<CborMap> map;
  bool b = false;

  // Each factory sets `kind` and the one matching field.
  static Cbor integer(std::int64_t v) { Cbor c; c.kind = Kind::Int; c.i = v; return c; }
  static Cbor byte_string(Bytes v) { Cbor c; c.kind = Kind::Bytes; c.bytes = std::move(v); return c; }
  static Cbor text_string(std::string v) { Cbor c; c.kind = Kind::Text; c.text = std::move(v); return c; }
  static Cbor boolean(bool v) { Cbor c; c.kind = Kind::Bool; c.b = v; return c; }
  static Cbor list(CborArray v) { Cbor c; c.kind = Kind::Array; c.array = std::make_shared<CborArray>(std::move(v)); return c; }
  static Cbor object(CborMap v) { Cbor c; c.kind = Kind::Map; c.map = std::make_shared<CborMap>(std::move(v)); return c; }

  // Map lookup by integer or text key; nullptr when absent or not a map.
  [[nodiscard]] const Cbor* find(std::int64_t key) const {
    if (kind != Kind::Map) return nullptr;
    // The scan runs in stored order and returns the first match, so with duplicate keys the
    // earlier entry wins; an integer key 1 never matches a text key "1".
    for (const auto& [k, v] : *map) if (k.kind == Kind::Int && k.i == key) return &v;
    return nullptr;
  }
  [[nodiscard]] const Cbor* find(const std::string& key) const {
    if (kind != Kind::Map) return nullptr;
    for (const auto& [k, v] : *map) if (k.kind == Kind::Text && k.text == key) return &v;
    return nullptr;
  }
};

// The major type goes in the top three bits. The argument is inline below 24, otherwise info 24 to
// 27 is followed by 1, 2, 4 or 8 big-endian bytes, always the shortest that fits. For example, a
// 500-byte string (major 2) gives 0x59 0x01 0xF4.
inline void put_head(Bytes& out, std::uint8_t major, std::uint64_t n) {
  const std::uint8_t m = static_cast<std::uint8_t>(major << 5);
  if (n < 24) {
    out.push_back(static_cast<std::uint8_t>(m | n));
  } else if (n <= 0xff) {
    out.push_back(m | 24);
    out.push_back(static_cast<std::uint8_t>(n));
  } else if (n <= 0xffff) {
    out.push_back(m | 25);
    for (int s = 8; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(n >> s));
  } else if (n <= 0xffffffffULL) {
    out.push_back(m | 26);
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(n >> s));
  } else {
    out.push_back(m | 27);
    for (int s = 56; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(n >> s));
  }
}

inline void encode_into(Bytes& out, const Cbor& c) {
  switch (c.kind) {
    case Cbor::Kind::Int:
      if (c.i >= 0) put_head(out, 0, static_cast<std::uint64_t>(c.i));
      else put_head(out, 1, static_cast<std::uint64_t>(-(c.i + 1)));
      break;
    case Cbor::Kind::Bytes:
      put_head(out, 2, c.bytes.size());
      out.insert(out.end(), c.bytes.begin(), c.bytes.end());
      break;
    case Cbor::Kind::Text:
      put_head(out, 3, c.text.size());
      out.insert(out.end(), c.text.begin(), c.text.end());
      break;
    case Cbor::Kind::Array:
      put_head(out, 4, c.array->size());
      for (const Cbor& e : *c.array) encode_into(out, e);
      break;
    case Cbor::Kind::Map: {
      // Keys and values are encoded first so entries can be ordered by their encoded key bytes
      // rather than by value.
      std::vector<std::pair<Bytes, Bytes>> entries;
      for (const auto& [k, v] : *c.map) {
        Bytes kb, vb;
        encode_into(kb, k);
        encode_into(vb, v);
        entries.emplace_back(std::move(kb), std::move(vb));
      }
      // Shorter keys sort first and equal lengths compare bytewise. So keys 1, 3 and "fmt" come
      // out as 0x01, 0x03, then 0x63 0x66 0x6d 0x74. Duplicate keys are not merged; both are
      // written.
      std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        if (a.first.size() != b.first.size()) return a.first.size() < b.first.size();
        return a.first < b.first;
      });
      put_head(out, 5, entries.size());
      for (const auto& [k, v] : entries) {
        out.insert(out.end(), k.begin(), k.end());
        out.insert(out.end(), v.begin(), v.end());
      }
      break;
    }
    case Cbor::Kind::Bool:
      out.push_back(c.b ? 0xf5 : 0xf4);
      break;
    case Cbor::Kind::Null:
      out.push_back(0xf6);
      break;
  }
}

inline Bytes encode(const Cbor& c) {
  Bytes out;
  encode_into(out, c);
  return out;
}

// Decodes one item at `pos`; nullopt on anything malformed or unsupported.
inline std::optional<Cbor> decode_at(const Bytes& in, std::size_t& pos, int depth = 0) {
  // The depth cap bounds recursion on deeply nested input, and running off the end fails rather
  // than reading past it.
  if (depth > 16 || pos >= in.size()) return std::nullopt;
  const std::uint8_t first = in[pos++];
  const std::uint8_t major = first >> 5;
  const std::uint8_t info = first & 0x1f;
  // Of major type 7, only false, true and null are accepted; floats, undefined and other simple
  // values give nullopt.
  if (major == 7) {
    if (first == 0xf4 || first == 0xf5) return Cbor::boolean(first == 0xf5);
    if (first == 0xf6) return Cbor{};
    return std::nullopt;
  }
  std::uint64_t n = info;
  if (info >= 24) {
    // Info 28 to 31 is rejected, which also rules out indefinite-length items (31).
    if (info > 27) return std::nullopt;
    // For info 24 to 27 the length is 1, 2, 4 or 8 bytes. Longer-than-needed heads such as 0x18
    // 0x05 are accepted, so decoding does not enforce the canonical form the encoder writes.
    const std::size_t len = std::size_t{1} << (info - 24);
    if (pos + len > in.size()) return std::nullopt;
    n = 0;
    for (std::size_t k = 0; k < len; ++k) n = (n << 8) | in[pos++];
  }
  switch (major) {
    case 0: return Cbor::integer(static_cast<std::int64_t>(n));
    case 1: return Cbor::integer(-1 - static_cast<std::int64_t>(n));
    case 2:
    case 3: {
      // Comparing against the bytes left, rather than computing pos + n, avoids overflow from a
      // huge declared length.
      if (n > in.size() - pos) return std::nullopt;
      std::string_view s(reinterpret_cast<const char*>(in.data() + pos), n);
      pos += n;
      return major == 2 ? Cbor::byte_string(Bytes(s.begin(), s.end())) : Cbor::text_string(std::string(s));
    }
    case 4: {
      CborArray items;
      // Elements are decoded one after another at depth + 1, and a single bad element fails the
      // whole array.
      for (std::uint64_t k = 0; k < n; ++k) {
        auto e = decode_at(in, pos, depth + 1);
        if (!e) return std::nullopt;
        items.push_back(std::move(*e));
      }
      return Cbor::list(std::move(items));
    }
    case 5: {
      CborMap entries;
      // Map keys may be of any kind, and entries keep wire order, duplicates included.
      for (std::uint64_t k = 0; k < n; ++k) {
        auto key = decode_at(in, pos, depth + 1);
        if (!key) return std::nullopt;
        auto value = decode_at(in, pos, depth + 1);
        if (!value) return std::nullopt;
        entries.emplace_back(std::move(*key), std::move(*value));
      }
      return Cbor::object(std::move(entries));
    }
    default: return std::nullopt;
  }
}

inline std::optional<Cbor> decode(const Bytes& in) {
  std::size_t pos = 0;
  auto item = decode_at(in, pos);
  // The input must be exactly one item; trailing bytes make the whole decode fail.
  if (!item || pos != in.size()) return std::nullopt;
  return item;
}

}  // namespace tarnwell::soft_key
