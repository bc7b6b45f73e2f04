// A software FIDO2 authenticator for tests (never part of the program). It speaks
// CTAPHID over libfido2's I/O hooks (65-byte writes with a report id, 64-byte reads) and
// CTAP2 getInfo, clientPIN getKeyAgreement, makeCredential and getAssertion with the
// hmac-secret extension (PIN/UV auth protocol 1: shared secret = SHA-256 of the ECDH
// x-coordinate, AES-256-CBC with a zero IV, saltAuth = first 16 bytes of HMAC-SHA-256),
// answering canonical CBOR and ES256 signatures made with OpenSSL.
//
// `SoftKeyDevices` is the device source that attaches a set of them: each authenticator
// has a path; opening it sets libfido2's I/O functions to this authenticator and then
// runs libfido2's own fido_dev_open, so every request takes libfido2's real path.
//
// Faults switch bad behaviour on for the tests. With `hold_touch`, a request that needs
// user presence waits until `touch()` (or `release_all()`), like a key nobody touches.
//
// Thread-safety: every public member may be called from any thread; libfido2's reads
// block on a condition variable, never on a lock the test needs.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/lib/security_key/key_devices.h"
#include "tests/security_key/soft_cbor.h"

namespace tarnwell::soft_key {

struct Faults {
  bool no_hmac_secret = false;         // getInfo leaves it out; requests ignore it
  bool empty_assertion = false;        // getAssertion answers success with an empty map
  bool short_output = false;           // the encrypted hmac-secret output is 31 bytes
  bool user_action_timeout = false;    // makeCredential/getAssertion answer 0x2F
  bool omit_credential_id = false;     // getAssertion leaves out the credential (key 1)
  bool fail_open = false;              // the I/O open fails
};

// One CTAP2 request as the authenticator received it.
struct ReceivedRequest {
  std::uint8_t command = 0;  // 0x01 makeCredential, 0x02 getAssertion, 0x04 getInfo, 0x06 clientPIN
  Cbor body;                 // the parameter map (null for getInfo)
};

class SoftAuthenticator final {
 public:
  explicit SoftAuthenticator(std::string path);
  SoftAuthenticator(const SoftAuthenticator&) = delete;
  SoftAuthenticator& operator=(const SoftAuthenticator&) = delete;
  ~SoftAuthenticator();

  [[nodiscard]] const std::string& path() const { return path_; }

  void set_faults(const Faults& f);
  void hold_touch(bool hold);
  // Waits until a request waits for a touch; false after `timeout`.
  [[nodiscard]] bool wait_for_touch_request(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // Answers the request that waits for a touch.
  void touch();

  [[nodiscard]] std::vector<ReceivedRequest> requests() const;
  void clear_requests();
  [[nodiscard]] std::size_t credential_count() const;
  // Forgets every credential (a different key with the same path).
  void forget_credentials();

  // --- CTAPHID side, called from the I/O hooks --------------------------------------------
  [[nodiscard]] bool open_channel();
  void close_channel();
  // One 65-byte output report (report id first). Answers bytes taken or -1.
  int write_report(const std::uint8_t* data, std::size_t len);
  // One 64-byte input report; blocks up to `ms` (negative: for ever). -1 on time-out.
  int read_report(std::uint8_t* data, std::size_t len, int ms);

 private:
  struct Credential;
  struct KeyPair;

  void handle_message(std::uint32_t cid, std::uint8_t cmd, const Bytes& payload);
  void process_cbor(std::uint32_t cid, const Bytes& payload);
  Bytes cbor_reply(std::uint8_t command, const Bytes& payload);  // status byte + body
  Bytes get_info() const;
  Bytes client_pin(const Cbor& body);
  Bytes make_credential(const Cbor& body);
  Bytes get_assertion(const Cbor& body);
  void send(std::uint32_t cid, std::uint8_t cmd, const Bytes& payload);  // caller holds mu_

  const std::string path_;
  mutable std::mutex mu_;
  std::condition_variable cv_;
  Faults faults_;
  bool hold_ = false;
  std::optional<std::pair<std::uint32_t, Bytes>> pending_touch_;
  std::deque<Bytes> out_;  // 64-byte input reports
  // Message being assembled.
  std::uint32_t rx_cid_ = 0;
  std::uint8_t rx_cmd_ = 0;
  std::size_t rx_need_ = 0;
  Bytes rx_buf_;
  std::uint8_t rx_seq_ = 0;
  std::uint32_t next_cid_ = 1;
  std::vector<ReceivedRequest> requests_;
  std::map<Bytes, std::shared_ptr<Credential>> credentials_;
  std::shared_ptr<KeyPair> agreement_;  // the clientPIN key-agreement key
  std::uint32_t counter_ = 0;
};

// The device source over a set of software authenticators (in the order given).
class SoftKeyDevices final : public app::SecurityKeyDevices {
 public:
  void attach(std::shared_ptr<SoftAuthenticator> key);
  void detach_all();

  [[nodiscard]] std::vector<std::string> list() const override;
  [[nodiscard]] int open(fido_dev* dev, const std::string& path) const override;

 private:
  mutable std::mutex mu_;
  std::vector<std::shared_ptr<SoftAuthenticator>> keys_;
};

}  // namespace tarnwell::soft_key
