// JSON writing rules of this code base.
//
// Request bodies (everything sent to the vault server) are built as a plain
// `nlohmann::json` object and serialised by `to_request_body`:
//   - compact: no white space between tokens;
//   - object keys in ascending order of their bytes at every level ("authKey" before
//     "email"; a key that is a prefix of another comes first: "a" < "ab" < "b"). Plain
//     `nlohmann::json` keeps objects in a std::map<std::string, …>, which orders keys
//     exactly that way, whatever order the code inserted them in;
//   - strings escaped only where JSON requires it (quotation mark, backslash, control
//     characters); every other character, non-ASCII included, is written as UTF-8;
//   - numbers as the integers they were stored as (store integers, never doubles).
// A string that holds ill-formed UTF-8 does not make the writer throw: each ill-formed
// byte sequence is written as U+FFFD. Prefer decoding untrusted bytes with utf8_lossy
// (core/codec/unicode.h) before they get into a body.
//
// Answers to the page and rows we store keep the order in which the code writes their
// members: build those as `nlohmann::ordered_json` and write them with `to_compact_json`
// (same escaping and U+FFFD rule, no reordering).
//
// Thread-safety: pure functions; any thread.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace tarnwell {

// Serialises a request body (see above). Never throws.
[[nodiscard]] std::string to_request_body(const nlohmann::json& body);

// Compact text of a value whose members stay in writing order. Never throws.
[[nodiscard]] std::string to_compact_json(const nlohmann::ordered_json& value);

}  // namespace tarnwell
