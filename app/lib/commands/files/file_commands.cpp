/*
 * Installs four text commands that share one heap copy of the services. save_export and
 * save_binary write a payload into the downloads folder through the injected writer and answer
 * with the saved path as a JSON string. cert_inspect and cert_convert parse or convert a
 * certificate and answer with a written summary or file. None of the handlers reads the state.
 */
#include "app/lib/commands/files/file_commands.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/base/secret.h"
#include "core/certs/certificate.h"
#include "core/certs/convert.h"
#include "core/codec/base64.h"
#include "core/codec/json_writer.h"

namespace tarnwell::app {
namespace {

// Turns a save result into a reply: either the error text unchanged, or the path written as a
// compact JSON string, quoted and escaped.
Reply path_reply(Result<std::string, std::string> r) {
  if (!r) return Reply::error(std::move(r).error());
  return Reply::value(to_compact_json(nlohmann::ordered_json(r.value())));
}

// Views the string's bytes without copying them, so the view is valid only while the string lives
// and is passed straight into the write.
std::span<const std::uint8_t> text_bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

void register_file_commands(CommandTable& table, FileCommandServices services) {
  // Every lambda that needs the services holds this shared copy, so the services live as long as
  // the table keeps those handlers.
  auto shared = std::make_shared<FileCommandServices>(std::move(services));

  must(table.install_text("save_export", [shared](const AppState&, TextArgs& args) {
    // The contents (a vault export in the clear) are wiped with the arguments.
    return path_reply(
        save_to_downloads(*shared->downloads, args[0], text_bytes(args[1]), *shared->write_calls));
  }));

  must(table.install_text("save_binary", [shared](const AppState&, TextArgs& args) {
    // Decoded before the name is looked at; the bytes may hold a private key.
    auto bytes = base64_decode_secret(args[1]);
    if (!bytes) return Reply::error(bytes.error().message());
    return path_reply(save_to_downloads(*shared->downloads, args[0], bytes->span(), *shared->write_calls));
  }));

  must(table.install_text("cert_inspect", [shared](const AppState&, TextArgs& args) {
    // Seconds since the epoch, taken from the injected clock, so tests can fix the moment handed
    // to the inspection.
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(shared->clock().time_since_epoch()).count();
    auto summary = certs::inspect_certificate(args[0], now);
    if (!summary) return Reply::error(std::move(summary).error());
    return Reply::value(certs::write_certificate_summary(summary.value()));
  }));

  // Uses no services and so captures nothing; the five arguments fill the request in order.
  must(table.install_text("cert_convert", [](const AppState&, TextArgs& args) {
    const certs::ConvertRequest request{args[0], args[1], args[2], args[3], args[4]};
    auto file = certs::convert_certificate(request);
    if (!file) return Reply::error(std::move(file).error());
    return Reply::value(certs::write_converted_file(file.value()));
  }));
}

}  // namespace tarnwell::app
