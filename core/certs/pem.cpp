/*
 * Parses PEM text into blocks and writes certificates back as PEM. parse_pem_blocks walks the text
 * block by block: marker_label reads the BEGIN and END labels, which must match, split_body
 * separates optional "Name: value" header lines from the base64 text, and the decoded bytes land
 * in a PemBlock, whose destructor and move assignment zero contents before they are released. The
 * certificate helpers select blocks labelled exactly "CERTIFICATE".
 */
#include "core/certs/pem.h"

#include "core/base/secret.h"
#include "core/codec/base64.h"
#include "core/codec/unicode.h"

namespace tarnwell::certs {
namespace {

constexpr std::string_view kBegin = "-----BEGIN ";
constexpr std::string_view kEnd = "-----END ";
constexpr std::string_view kDashes = "-----";

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view trim_blank(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

// The end of the line that holds `pos`: the index of its LF, or the text's size.
std::size_t line_end(std::string_view text, std::size_t pos) {
  const std::size_t nl = text.find('\n', pos);
  return nl == std::string_view::npos ? text.size() : nl;
}

// Reads the label of a BEGIN or END marker whose label starts at `from`: the text up to
// "-----" on the same line. Sets `after` to the index after the closing dashes.
Result<std::string_view, std::string> marker_label(std::string_view text, std::size_t from,
                                                   std::size_t& after) {
  const std::size_t eol = line_end(text, from);
  // Searching only up to eol keeps the closing dashes on the marker's own line. Worked: in
  // "-----BEGIN CERTIFICATE-----\n", from is 11, close is 22, the label is "CERTIFICATE" and after
  // is 27.
  const std::size_t close = text.substr(0, eol).find(kDashes, from);
  if (close == std::string_view::npos) return fail(std::string("malformedframing"));
  after = close + kDashes.size();
  return text.substr(from, close - from);
}

// Splits the body into header lines and the base64 text (white space removed).
Result<std::string, std::string> split_body(std::string_view body, PemBlock& block) {
  std::size_t pos = 0;
  auto next_line = [&]() {
    const std::size_t eol = line_end(body, pos);
    std::string_view line = body.substr(pos, eol - pos);
    // A last line without LF sets pos to the body's size, which ends the loops.
    pos = eol < body.size() ? eol + 1 : body.size();
    return trim_blank(line);
  };
  // Header lines come first, when the first line holds a colon (not a base64 character).
  const std::string_view first = body.substr(0, line_end(body, 0));
  // Only the first line decides: without a colon there, the whole body is taken as base64.
  if (first.find(':') != std::string_view::npos) {
    while (pos < body.size()) {
      const std::string_view line = next_line();
      if (line.empty()) break;
      const std::size_t colon = line.find(':');
      if (colon == std::string_view::npos) {
        return fail("invalid header: " + utf8_lossy(line));
      }
      const std::string_view name = trim_blank(line.substr(0, colon));
      const std::string_view value = trim_blank(line.substr(colon + 1));
      // The value is checked before the name, so a line bad in both reports the value.
      if (!is_valid_utf8(value)) return fail("invalid utf-8 value: " + utf8_lossy(value));
      if (!is_valid_utf8(name)) return fail("invalid header: " + utf8_lossy(line));
      block.headers.emplace_back(std::string(name), std::string(value));
      // Reaching the end means no blank line separated the headers from base64.
      if (pos >= body.size()) {
        // The headers ran into the END line with no blank line after them.
        return fail("invalid header: " + utf8_lossy(line));
      }
    }
  }
  std::string b64;
  b64.reserve(body.size() - pos);
  // Every blank byte is dropped, so line length and CR LF versus LF do not matter.
  for (std::size_t i = pos; i < body.size(); ++i) {
    if (!is_blank(body[i])) b64.push_back(body[i]);
  }
  return b64;
}

void wipe_contents(std::vector<std::uint8_t>& contents) {
  if (contents.capacity() > 0) sodium_memzero(contents.data(), contents.capacity());
}

}  // namespace

PemBlock::~PemBlock() { wipe_contents(contents); }

PemBlock& PemBlock::operator=(PemBlock&& other) noexcept {
  // Skipping self-assignment keeps the wipe from zeroing the contents being kept.
  if (this != &other) {
    wipe_contents(contents);
    label = std::move(other.label);
    headers = std::move(other.headers);
    contents = std::move(other.contents);
  }
  return *this;
}

Result<std::vector<PemBlock>, std::string> parse_pem_blocks(std::string_view text) {
  std::vector<PemBlock> blocks;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t begin = text.find(kBegin, pos);
    // An END marker before the next BEGIN, or anywhere in the rest when no BEGIN follows, fails
    // the parse; other text outside blocks is skipped.
    const std::size_t stray_end =
        text.substr(0, begin == std::string_view::npos ? text.size() : begin).find(kEnd, pos);
    if (stray_end != std::string_view::npos) return fail(std::string("missing BEGIN tag"));
    if (begin == std::string_view::npos) break;

    std::size_t after = 0;
    auto label = marker_label(text, begin + kBegin.size(), after);
    if (!label) return fail(std::move(label).error());
    const std::size_t eol = line_end(text, after);
    // Only blank characters may follow the BEGIN marker's dashes on its line.
    if (!trim_blank(text.substr(after, eol - after)).empty()) return fail(std::string("malformedframing"));
    // The BEGIN line needs a LF and at least one character after it.
    if (eol >= text.size() || eol + 1 >= text.size()) return fail(std::string("missing data"));

    const std::size_t body_start = eol + 1;
    const std::size_t end = text.find(kEnd, body_start);
    if (end == std::string_view::npos) return fail(std::string("missing END tag"));
    std::size_t end_after = 0;
    auto end_label = marker_label(text, end + kEnd.size(), end_after);
    if (!end_label) return fail(std::move(end_label).error());
    if (end_label.value() != label.value()) {
      return fail("mismatching BEGIN (\"" + utf8_lossy(label.value()) + "\") and END (\"" +
                  utf8_lossy(end_label.value()) + "\") tags");
    }

    PemBlock block;
    block.label = std::string(label.value());
    auto b64 = split_body(text.substr(body_start, end - body_start), block);
    if (!b64) return fail(std::move(b64).error());
    auto bytes = base64_decode(b64.value());
    wipe_string(b64.value());  // the body may encode a private key
    if (!bytes) return fail("invalid data: " + bytes.error().message());
    block.contents = std::move(bytes).value();
    blocks.push_back(std::move(block));
    // Scanning resumes right after the END marker's dashes, so the rest of that line is treated as
    // text between blocks.
    pos = end_after;
  }
  return blocks;
}

const std::vector<std::uint8_t>* first_certificate_block(const std::vector<PemBlock>& blocks) {
  for (const PemBlock& b : blocks) {
    // Labels must match exactly; other labels are passed over.
    if (b.label == "CERTIFICATE") return &b.contents;
  }
  return nullptr;
}

Result<std::vector<std::uint8_t>, std::string> first_certificate_from_pem(std::string_view text) {
  auto blocks = parse_pem_blocks(text);
  if (!blocks) return fail(std::move(blocks).error());
  const std::vector<std::uint8_t>* der = first_certificate_block(blocks.value());
  if (der == nullptr) return fail(std::string(kNoCertificateFound));
  // A copy is returned because the blocks, and the bytes they hold, are zeroed when they go out of
  // scope here.
  return std::vector<std::uint8_t>(*der);
}

std::string write_certificate_pem(std::span<const std::uint8_t> der) {
  const std::string b64 = base64_encode(der);
  std::string out;
  // b64.size() / 32 covers the two-byte CR LF per 64 characters and 64 covers both markers; e.g.
  // 100 base64 characters give lines of 64 and 36.
  out.reserve(b64.size() + b64.size() / 32 + 64);
  out += "-----BEGIN CERTIFICATE-----\r\n";
  for (std::size_t i = 0; i < b64.size(); i += 64) {
    out.append(b64, i, 64);
    out += "\r\n";
  }
  out += "-----END CERTIFICATE-----\r\n";
  return out;
}

Result<std::string, std::string> export_certificates_pem(std::span<const std::string_view> texts) {
  std::string out;
  for (const std::string_view text : texts) {
    // A text that trims to empty is skipped without parsing, so an empty chain is no error; a text
    // that does not parse fails the whole export.
    if (trim_white_space_view(text).empty()) continue;
    auto blocks = parse_pem_blocks(text);
    if (!blocks) return fail(std::move(blocks).error());
    for (const PemBlock& b : blocks.value()) {
      // Key blocks and every other label are left out of the export.
      if (b.label == "CERTIFICATE") out += write_certificate_pem(b.contents);
    }
  }
  if (out.empty()) return fail(std::string(kNoCertificatesToExport));
  return out;
}

}  // namespace tarnwell::certs
