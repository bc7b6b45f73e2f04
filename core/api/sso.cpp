/*
 * Handles the text of the single-sign-on browser round trip. Query values are encoded for the URL
 * the browser opens and decoded when the redirect reaches the loopback listener, and the
 * listener's reply page is built and written back. percent_encode_query reuses the path-segment
 * encoder. decode_query_value depends on hex_value to check digits and on lossy_text to repair
 * UTF-8. callback_response builds the complete HTTP message, and write_callback_response keeps
 * calling send until all of it is out or the socket fails.
 */
#include "core/api/sso.h"

#include <sys/socket.h>
#include <sys/types.h>

#include <cerrno>

#include "core/api/transport_text.h"
#include "core/codec/percent.h"

namespace tarnwell {

namespace {

// Returns the digit's value 0..15, or -1 for any byte that is not a hex digit, so the caller can
// reject a malformed escape.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

// A query value takes the same encoding as a path segment.
std::string percent_encode_query(std::string_view text) { return percent_encode_segment(text); }

std::string decode_query_value(std::string_view raw) {
  // Plus signs become spaces before any escape is decoded, so an encoded "%2B" still yields a
  // literal '+': "a+b%2Bc" becomes "a b+c".
  std::string plus(raw);
  for (char& c : plus) {
    if (c == '+') c = ' ';
  }
  std::string bytes;
  bytes.reserve(plus.size());
  for (std::size_t i = 0; i < plus.size(); ++i) {
    // Both digits must exist: in "x%4" the '%' sits two bytes from the end, the test fails and the
    // '%' is copied as it stands.
    if (plus[i] == '%' && i + 2 < plus.size()) {
      const int hi = hex_value(plus[i + 1]);
      const int lo = hex_value(plus[i + 2]);
      if (hi >= 0 && lo >= 0) {
        // The two digits make one byte: "%41" gives hi 4 and lo 1, so 0x41; skipping two more
        // bytes then steps past the whole escape.
        bytes += static_cast<char>((hi << 4) | lo);
        i += 2;
        continue;
      }
    }
    bytes += plus[i];
  }
  // Decoded escapes may form invalid UTF-8, which lossy_text replaces with U+FFFD rather than
  // failing.
  return lossy_text(bytes);
}

std::string callback_response(std::string_view sentence) {
  std::string page =
      "<!doctype html><meta charset=\"utf-8\"><title>Tarnwell</title><body style=\""
      "font-family:system-ui;background:#0b1020;color:#e8edfa;display:grid;place-items:center;height:100vh;margin:0"
      "\"><p style=\"font-size:1.05rem\">";
  page += sentence;
  page += "</p>";
  std::string reply =
      "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + std::to_string(page.size()) +
      "\r\nConnection: close\r\n\r\n";
  reply += page;
  return reply;
}

void write_callback_response(int fd, std::string_view sentence) {
  const std::string reply = callback_response(sentence);
  std::size_t sent = 0;
  while (sent < reply.size()) {
    // MSG_NOSIGNAL makes a peer that has already closed produce an error return instead of a
    // SIGPIPE that would end the process.
    const ssize_t n = ::send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
    // A send interrupted by a signal is retried with the same offset; any other failure, or a
    // zero-byte send, stops the loop.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the browser went away; nothing to report
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace tarnwell
