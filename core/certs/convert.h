// Certificate conversion: the PEM texts of a certificate item (certificate, private key,
// chain) turned into one downloadable file: PEM, CA bundle, DER or PKCS#12.
//
//   "pem", "cabundle"  every certificate of `certificate` then of `chain`, re-written as
//                      PEM (64-column lines, CR LF); extensions "pem" / "ca-bundle.pem"
//   "der"              the bytes of the first certificate block, not parsed; "der"
//   "pfx", "p12"       a PKCS#12 file; extension "pfx" (see build_pkcs12)
// Any other target (case matters) answers "unknown certificate format {target}" before
// any PEM text is read.
//
// Secrets: the private key's bytes and the passphrase are only read; every copy made
// here (decoded key blocks, OpenSSL key objects) is wiped or freed by OpenSSL's clearing
// free before returning.
//
// Thread-safety: pure functions; any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/result.h"
#include "core/certs/pem.h"

namespace tarnwell::certs {

inline constexpr const char* kNoPrivateKey =
    "no private key found — a PFX/P12 needs the certificate's private key";
inline constexpr const char* kCannotAssemble =
    "could not assemble a PKCS#12 — the key and certificate may not match";
inline constexpr const char* kEncryptedKeyDoesNotOpen =
    "the private key is encrypted and does not open with this passphrase";
// A PKCS#12 password is a C string to every reader: a U+0000 would cut it short.
inline constexpr const char* kPassphraseHoldsNul =
    "invalid input: the passphrase must not contain the character U+0000";

struct ConvertRequest {
  std::string_view certificate;  // PEM text
  std::string_view private_key;  // PEM text
  std::string_view chain;        // PEM text
  std::string_view passphrase;   // PKCS#12 password (may be empty)
  std::string_view target;
};

struct ConvertedFile {
  std::string extension;
  std::string data_base64;
};

[[nodiscard]] Result<ConvertedFile, std::string> convert_certificate(const ConvertRequest& request);

// {"extension":…,"dataBase64":…} in that order, compact.
[[nodiscard]] std::string write_converted_file(const ConvertedFile& file);

// Builds a PKCS#12 file that every standard reader opens (OpenSSL 3 without its legacy
// provider included): certificate and shrouded key bags both under
// pbeWithSHAAnd3-KeyTripleDES-CBC, a SHA-1 MAC, 2048 iterations each, the friendly name
// "tarnwell" on both bags. The key block is parsed by its label: "ENCRYPTED PRIVATE KEY"
// (opened with the passphrase), "RSA PRIVATE KEY" (PKCS#1), "EC PRIVATE KEY" (SEC1),
// anything else as PKCS#8; it is stored as PKCS#8. `chain_der`, when not null, adds that
// one certificate. A passphrase that holds U+0000 answers kPassphraseHoldsNul before
// anything is read; an encrypted key that the passphrase does not open answers
// kEncryptedKeyDoesNotOpen; a key that does not parse, a certificate that does not
// parse, or a key that does not match the certificate answers kCannotAssemble.
[[nodiscard]] Result<std::vector<std::uint8_t>, std::string> build_pkcs12(
    std::span<const std::uint8_t> cert_der, const PemBlock& key_block,
    const std::vector<std::uint8_t>* chain_der, std::string_view passphrase);

}  // namespace tarnwell::certs
