/*
 * Strict readers and a base64 codec that the test server uses to refuse malformed client input.
 * Each checker answers an empty string on success or a sentence naming the first fault, so callers
 * only test for emptiness and can send the text back as a reply body. parse_strict_body parses the
 * body and checks its exact form first. check_shape then walks the parsed value against an
 * ObjectShape, recursing through check_field for nested objects and lists. parse_query_strict
 * builds on decode_percent_strict, and base64_decode backs the kBase64 field kind; no state is
 * kept between calls.
 */
#include "tests/server/wire_checks.h"

#include <array>
#include <limits>

namespace tarnwell::test_server {
namespace {

// A character's position in this string is its 6-bit value, so encoding indexes it and
// alphabet_index inverts it; "=", "-" and "_" are absent, so decoding refuses them here.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int alphabet_index(char c) {
  const auto pos = kAlphabet.find(c);
  // npos becomes -1, which base64_decode treats as an invalid character; a found position is at
  // most 63 and fits an int.
  return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

bool is_unreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '-' || c == '.' || c == '_' || c == '~';
}

// Only upper-case digits are accepted, so "%2F" decodes to '/' while "%2f" is refused.
int upper_hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Supplies the "must be ..." wording; the value after the switch is reached only for a kind
// outside the listed enumerators.
std::string kind_name(FieldKind kind) {
  switch (kind) {
    case FieldKind::kString: return "a string";
    case FieldKind::kBase64: return "a base64 string";
    case FieldKind::kBool: return "a boolean";
    case FieldKind::kInt64: return "a signed 64-bit integer";
    case FieldKind::kUint32: return "an unsigned 32-bit integer";
    case FieldKind::kObject: return "an object";
    case FieldKind::kObjectList: return "an array of objects";
  }
  return "a value";
}

std::string check_field(const nlohmann::json& v, const FieldShape& f, const std::string& path) {
  // Built only on failure; path is the dotted location such as "items[2].key".
  const auto wrong = [&] { return "field `" + path + "` must be " + kind_name(f.kind); };
  switch (f.kind) {
    case FieldKind::kString:
      return v.is_string() ? "" : wrong();
    case FieldKind::kBase64: {
      if (!v.is_string()) return wrong();
      const auto bytes = base64_decode(v.get_ref<const std::string&>());
      if (!bytes) return "field `" + path + "` is not standard padded base64";
      // A zero `bytes` accepts any decoded length; with bytes 32 and 31 decoded bytes the answer
      // reads "must decode to 32 bytes, not 31".
      if (f.bytes != 0 && bytes->size() != f.bytes) {
        return "field `" + path + "` must decode to " + std::to_string(f.bytes) + " bytes, not " +
               std::to_string(bytes->size());
      }
      return "";
    }
    case FieldKind::kBool:
      return v.is_boolean() ? "" : wrong();
    case FieldKind::kInt64:
      // nlohmann stores non-negative literals as unsigned and negative ones as signed, and
      // is_number_integer is true for both, so this branch admits only the signed ones.
      if (v.is_number_integer() && !v.is_number_unsigned()) return "";
      // An unsigned value passes up to the int64 maximum: 9223372036854775807 is accepted,
      // 9223372036854775808 is refused.
      if (v.is_number_unsigned() &&
          v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return "";
      }
      return wrong();
    case FieldKind::kUint32:
      if (v.is_number_unsigned() && v.get<std::uint64_t>() <= 0xFFFFFFFFull) return "";
      // Covers non-negative values held as signed integers, such as ones built in code; a negative
      // value fails the >= 0 test.
      if (v.is_number_integer() && !v.is_number_unsigned() && v.get<std::int64_t>() >= 0 &&
          v.get<std::int64_t>() <= 0xFFFFFFFFll) {
        return "";
      }
      return wrong();
    case FieldKind::kObject:
      if (!v.is_object()) return wrong();
      // The nested fields are named with this field's path as their prefix.
      return check_shape(v, *f.sub, path);
    case FieldKind::kObjectList: {
      if (!v.is_array()) return wrong();
      for (std::size_t i = 0; i < v.size(); ++i) {
        // Each element gets an indexed path, so a fault in the third element reads as
        // `list[2].name`.
        const std::string at = path + "[" + std::to_string(i) + "]";
        if (!v[i].is_object()) return "field `" + at + "` must be an object";
        // Stops at the first faulty element; later elements are not checked.
        if (auto e = check_shape(v[i], *f.sub, at); !e.empty()) return e;
      }
      return "";
    }
  }
  return wrong();
}

}  // namespace

// Each full group of three bytes becomes four digits, and one or two trailing bytes are padded
// with "=" to a multiple of four: "a" gives "YQ==" and "ab" gives "YWI=".
std::string base64_encode(std::string_view bytes) {
  std::string out;
  // (size + 2) / 3 * 4 is the exact output length; for example, 4 bytes give 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // Going through unsigned char keeps negative char values from sign-extending into the upper
    // bits.
    const auto n = (static_cast<unsigned char>(bytes[i]) << 16) |
                   (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  const auto rest = bytes.size() - i;
  if (rest == 1) {
    // For "a", n is 0x61 << 16: the top six bits give 24 ('Y') and the next six give 16 ('Q').
    const auto n = static_cast<unsigned char>(bytes[i]) << 16;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    const auto n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += '=';
  }
  return out;
}

std::optional<std::string> base64_decode(std::string_view text) {
  // Unpadded text such as "YQ" is refused here; empty text passes and decodes to no bytes.
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    // Padding is legal only in the final group, so "YQ==YQ==" fails on its first group.
    const bool last = i + 4 == text.size();
    std::array<int, 4> v{};
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + static_cast<std::size_t>(k)];
      if (c == '=') {
        // At least two data digits must come before '=', so "Y===" is refused.
        if (!last || k < 2) return std::nullopt;
        ++pad;
        v[static_cast<std::size_t>(k)] = 0;
        continue;
      }
      if (pad > 0) return std::nullopt;  // a character after padding
      v[static_cast<std::size_t>(k)] = alphabet_index(c);
      if (v[static_cast<std::size_t>(k)] < 0) return std::nullopt;
    }
    // Padded positions count as zero, so n always holds 24 bits; the checks below refuse set bits
    // that the padding would drop.
    const auto n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    out += static_cast<char>((n >> 16) & 0xFF);
    if (pad == 2) {
      // For "YR==", R is 17, and 17 << 12 leaves 0x1000 in the low 16 bits, so it is refused;
      // "YQ==" leaves 0 and decodes to "a".
      if ((n & 0xFFFF) != 0) return std::nullopt;  // unused bits must be zero
      break;
    }
    out += static_cast<char>((n >> 8) & 0xFF);
    if (pad == 1) {
      if ((n & 0xFF) != 0) return std::nullopt;
      break;
    }
    out += static_cast<char>(n & 0xFF);
  }
  return out;
}

std::string parse_strict_body(const std::string& body, nlohmann::json& out) {
  if (body.empty()) return "request body is empty; a JSON object is required";
  std::vector<std::optional<std::string>> last_keys;  // one slot per open object
  std::string order_error;
  // The callback sees each key before its value and compares it with the previous key of the
  // innermost open object; only the first fault is kept, and parsing runs on.
  const auto callback = [&](int /*depth*/, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using E = nlohmann::json::parse_event_t;
    if (event == E::object_start) {
      last_keys.emplace_back();
    } else if (event == E::object_end) {
      if (!last_keys.empty()) last_keys.pop_back();
    } else if (event == E::key && order_error.empty() && !last_keys.empty()) {
      const auto& key = parsed.get_ref<const std::string&>();
      auto& last = last_keys.back();
      if (last && *last == key) {
        order_error = "key `" + key + "` appears twice in one object";
      } else if (last && key < *last) {
        order_error = "keys are not in ascending byte order: `" + key + "` comes after `" + *last + "`";
      }
      last = key;
    }
    // Returning true keeps every value in the parsed result.
    return true;
  };
  try {
    out = nlohmann::json::parse(body, callback);
  } catch (const nlohmann::json::exception&) {
    return "request body is not valid JSON";
  }
  if (!order_error.empty()) return order_error;
  if (!out.is_object()) return "request body must be a JSON object";
  // Compact re-serialisation must reproduce the input exactly: {"a": 1} dumps as {"a":1} and so is
  // refused.
  if (out.dump() != body) {
    return "request body is not compact JSON (white space between tokens, or a needless escape or number form)";
  }
  return "";
}

std::string check_shape(const nlohmann::json& value, const ObjectShape& shape, const std::string& where) {
  // At the top level `where` is empty, so keys are named bare ("name"); nested ones read
  // "outer.name".
  const auto path_of = [&](const std::string& key) { return where.empty() ? key : where + "." + key; };
  if (!value.is_object()) return where.empty() ? "request body must be a JSON object" : "field `" + where + "` must be an object";
  // Unknown keys are reported before missing ones, so a body with both names the unknown key.
  for (const auto& [key, _] : value.items()) {
    bool known = false;
    for (const auto& f : shape.fields) known = known || f.name == key;
    if (!known) return "unknown field `" + path_of(key) + "`";
  }
  for (const auto& f : shape.fields) {
    // Fields are checked in the shape's listed order, which decides which fault is reported first.
    const auto it = value.find(f.name);
    if (it == value.end()) {
      if (f.optional) continue;
      return "missing field `" + path_of(f.name) + "`";
    }
    if (auto e = check_field(*it, f, path_of(f.name)); !e.empty()) return e;
  }
  return "";
}

std::optional<std::string> decode_percent_strict(std::string_view raw) {
  std::string out;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (is_unreserved(c)) {
      out += c;
      continue;
    }
    // Any other byte must open a full %XX triple; "%" and "%4" would run past the end and are
    // refused.
    if (c != '%' || i + 2 >= raw.size()) return std::nullopt;
    const int hi = upper_hex_value(raw[i + 1]);
    const int lo = upper_hex_value(raw[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Two hex digits give one raw byte, so "%C3%A9" yields two bytes.
    out += static_cast<char>(hi * 16 + lo);
    // Skips the two digits just consumed.
    i += 2;
  }
  return out;
}

std::map<std::string, std::string> parse_query_strict(std::string_view raw, std::string& error) {
  std::map<std::string, std::string> out;
  error.clear();
  // An empty query is no error and answers an empty map.
  if (raw.empty()) return out;
  std::size_t start = 0;
  // A trailing '&' leaves an empty last piece, which has no '=' and is refused.
  while (start <= raw.size()) {
    const auto amp = raw.find('&', start);
    const auto piece = raw.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
    // Only the first '=' splits; a later '=' falls into the value, and decoding refuses it because
    // '=' is not unreserved.
    const auto eq = piece.find('=');
    if (eq == std::string_view::npos) {
      error = "query piece `" + std::string(piece) + "` has no `=`";
      // On any fault, the pairs already read are dropped along with the rest.
      return {};
    }
    const auto name = decode_percent_strict(piece.substr(0, eq));
    const auto value = decode_percent_strict(piece.substr(eq + 1));
    if (!name || !value) {
      error = "query piece `" + std::string(piece) + "` is not percent-encoded";
      return {};
    }
    // Names are compared after decoding, so "a=1&%61=2" counts as a repeat of "a".
    if (!out.emplace(*name, *value).second) {
      error = "query name `" + *name + "` is repeated";
      return {};
    }
    if (amp == std::string_view::npos) break;
    start = amp + 1;
  }
  return out;
}

}  // namespace tarnwell::test_server
