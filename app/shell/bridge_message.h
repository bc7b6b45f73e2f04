// The bridge's wire format with the page.
//
// The page posts {key, id, command, args, timed}; the answer goes back as the text of
// one JSON envelope, {"ok":true,"value":…} or {"ok":false,"error":"sentence"}, which
// the bridge script parses with JSON.parse (a reply is data, never code).
// Pure functions; thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/lib/dispatch/invocation.h"
#include "app/shell/invoke_key.h"
#include "core/base/result.h"

namespace tarnwell::app {

// The shell's own answers to messages it refuses.
inline constexpr std::string_view kMalformedMessage = "malformed command message";
inline constexpr std::string_view kBadInvokeKey = "invalid invoke key";
// Deepest level of an array or object inside a message (the message object is level 0,
// its arguments object level 1); the command readers take at most 128 levels inside
// the arguments.
inline constexpr int kMaxMessageDepth = 256;
[[nodiscard]] std::string unknown_command_sentence(std::string_view command);

// Reads one message (its JSON text) into an invocation numbered `call_id`.
// Fails with the sentence to answer: a message that is not an object of the expected
// shape or is nested deeper than kMaxMessageDepth, a wrong or missing key, or a command
// name the page may not call.
[[nodiscard]] Result<Invocation, std::string> parse_bridge_message(std::string_view json_text,
                                                                   const InvokeKey& key,
                                                                   std::uint64_t call_id);

// The envelope text for one answer. A value that is not valid JSON is answered as an
// error instead, so the page never receives anything but data.
[[nodiscard]] std::string reply_envelope(const Reply& reply);

}  // namespace tarnwell::app
