/*
 * Emulates a CTAP2 security key for libfido2 entirely in memory. The kIo hooks route libfido2's
 * open, close, read and write to a SoftAuthenticator found by path in a process-wide registry.
 * write_report reassembles CTAPHID frames into messages and handle_message answers INIT and CBOR.
 * cbor_reply records each request and dispatches getInfo, clientPIN getKeyAgreement,
 * makeCredential and getAssertion, and send splits each reply into 64-byte reports that
 * read_report hands back. Credentials live only in memory, keyed by random 48-byte ids, each with
 * its own P-256 key and 32-byte hmac-secret random. Faults switch on specific failures, and
 * hold_touch parks the two touch commands until touch() runs them.
 */
#include "tests/security_key/soft_authenticator.h"

#include <fido.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstring>

namespace tarnwell::soft_key {

namespace {

// CTAPHID command codes. Setting the 0x80 bit in a frame's command byte marks an initialization
// frame, and the broadcast channel id is used before a channel has been allocated.
constexpr std::uint8_t kCmdInit = 0x06;
constexpr std::uint8_t kCmdCbor = 0x10;
constexpr std::uint8_t kCmdCancel = 0x11;
constexpr std::uint8_t kCmdError = 0x3f;
constexpr std::uint8_t kFrameInit = 0x80;
constexpr std::uint32_t kBroadcast = 0xffffffff;
constexpr std::size_t kReport = 64;

// CTAP2 status codes, sent as the first byte of every CBOR reply.
constexpr std::uint8_t kOk = 0x00;
constexpr std::uint8_t kErrInvalidCommand = 0x01;
constexpr std::uint8_t kErrInvalidCbor = 0x12;
constexpr std::uint8_t kErrMissingParameter = 0x14;
constexpr std::uint8_t kErrUnsupportedAlgorithm = 0x26;
constexpr std::uint8_t kErrNoCredentials = 0x2e;
constexpr std::uint8_t kErrUserActionTimeout = 0x2f;
constexpr std::uint8_t kErrPinAuthInvalid = 0x33;

// Reported in getInfo and written into each makeCredential's authenticator data.
const Bytes kAaguid = {0x74, 0x61, 0x72, 0x6e, 0x77, 0x65, 0x6c, 0x6c, 0x2d, 0x73, 0x6f, 0x66, 0x74, 0x6b, 0x65, 0x79};

Bytes sha256(const Bytes& in) {
  Bytes out(SHA256_DIGEST_LENGTH);
  SHA256(in.data(), in.size(), out.data());
  return out;
}

// Always yields 32 bytes, which is the SHA-256 output size.
Bytes hmac_sha256(const Bytes& key, const Bytes& data) {
  Bytes out(32);
  unsigned int len = 32;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), out.data(), &len);
  return out;
}

// Supplies credential ids and each credential's hmac-secret random.
Bytes random_bytes(std::size_t n) {
  Bytes out(n);
  RAND_bytes(out.data(), static_cast<int>(n));
  return out;
}

// AES-256-CBC with a zero IV and no padding, as PIN/UV auth protocol 1 uses it.
std::optional<Bytes> aes_cbc(const Bytes& key, const Bytes& in, bool encrypt) {
  // Padding is off, so any input that is not a whole number of blocks is rejected up front.
  if (in.size() % 16 != 0) return std::nullopt;
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  const std::uint8_t iv[16] = {};
  // One spare block is allocated for EVP_CipherFinal_ex, then trimmed to n + m. For example, a
  // 32-byte salt decrypts to exactly 32 bytes.
  Bytes out(in.size() + 16);
  int n = 0;
  int m = 0;
  bool ok = EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv, encrypt ? 1 : 0) == 1 &&
            EVP_CIPHER_CTX_set_padding(ctx, 0) == 1 &&
            EVP_CipherUpdate(ctx, out.data(), &n, in.data(), static_cast<int>(in.size())) == 1 &&
            EVP_CipherFinal_ex(ctx, out.data() + n, &m) == 1;
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) return std::nullopt;
  out.resize(static_cast<std::size_t>(n + m));
  return out;
}

// Big-endian, as the signature counter in authenticator data is encoded.
void put_u32(Bytes& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

// The registry the I/O hooks find authenticators in, by path.
std::mutex registry_mu;
// A function-local static avoids any dependence on static initialization order. It holds raw
// pointers that authenticators add in their constructor and erase in their destructor, always
// under registry_mu.
std::map<std::string, SoftAuthenticator*>& registry() {
  static std::map<std::string, SoftAuthenticator*> r;
  return r;
}

// The authenticator itself becomes libfido2's device handle. An unknown path, or a refusal from
// open_channel, returns null, which makes the device open fail.
void* io_open(const char* path) {
  std::lock_guard<std::mutex> lock(registry_mu);
  auto it = registry().find(path);
  if (it == registry().end() || !it->second->open_channel()) return nullptr;
  return it->second;
}
void io_close(void* handle) { static_cast<SoftAuthenticator*>(handle)->close_channel(); }
int io_read(void* handle, unsigned char* buf, size_t len, int ms) {
  return static_cast<SoftAuthenticator*>(handle)->read_report(buf, len, ms);
}
int io_write(void* handle, const unsigned char* buf, size_t len) {
  return static_cast<SoftAuthenticator*>(handle)->write_report(buf, len);
}
// Hook order follows fido_dev_io_t: open, close, read, write.
const fido_dev_io_t kIo = {io_open, io_close, io_read, io_write};

}  // namespace

// A P-256 key pair.
struct SoftAuthenticator::KeyPair {
  EVP_PKEY* key = nullptr;
  // A fresh P-256 key is generated per instance. Copying is deleted because the struct owns the
  // EVP_PKEY and frees it in the destructor.
  KeyPair() { key = EVP_EC_gen("P-256"); }
  ~KeyPair() { EVP_PKEY_free(key); }
  KeyPair(const KeyPair&) = delete;
  KeyPair& operator=(const KeyPair&) = delete;

  // Reads one public coordinate and left-pads it to 32 bytes.
  [[nodiscard]] Bytes coordinate(const char* name) const {
    BIGNUM* bn = nullptr;
    Bytes out(32);
    EVP_PKEY_get_bn_param(key, name, &bn);
    BN_bn2binpad(bn, out.data(), 32);
    BN_free(bn);
    return out;
  }
  // The COSE form with the given algorithm (-7 ES256, -25 ECDH-ES+HKDF-256).
  [[nodiscard]] Cbor cose(std::int64_t alg) const {
    // COSE EC2 key: kty 2, the given alg, crv 1 (P-256), then the x and y coordinates.
    return Cbor::object({{Cbor::integer(1), Cbor::integer(2)},
                         {Cbor::integer(3), Cbor::integer(alg)},
                         {Cbor::integer(-1), Cbor::integer(1)},
                         {Cbor::integer(-2), Cbor::byte_string(coordinate(OSSL_PKEY_PARAM_EC_PUB_X))},
                         {Cbor::integer(-3), Cbor::byte_string(coordinate(OSSL_PKEY_PARAM_EC_PUB_Y))}});
  }
  [[nodiscard]] Bytes sign(const Bytes& message) const {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    std::size_t len = 0;
    Bytes sig;
    // The first call only reports the maximum signature size. The DER signature can be shorter,
    // hence the resize. Any failure leaves the signature empty.
    if (EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, key) == 1 &&
        EVP_DigestSign(ctx, nullptr, &len, message.data(), message.size()) == 1) {
      sig.resize(len);
      if (EVP_DigestSign(ctx, sig.data(), &len, message.data(), message.size()) == 1) sig.resize(len);
    }
    EVP_MD_CTX_free(ctx);
    return sig;
  }
  // ECDH with a peer's COSE key; answers the x-coordinate.
  [[nodiscard]] std::optional<Bytes> agree(const Cbor& peer) const {
    const Cbor* x = peer.find(-2);
    const Cbor* y = peer.find(-3);
    // Coordinates must be exactly 32 bytes each. They are joined into an uncompressed point (0x04
    // || x || y), imported as a P-256 public key, and used for derivation. Every OpenSSL object is
    // freed on both the success and the failure path.
    if (x == nullptr || y == nullptr || x->bytes.size() != 32 || y->bytes.size() != 32) return std::nullopt;
    Bytes point{0x04};
    point.insert(point.end(), x->bytes.begin(), x->bytes.end());
    point.insert(point.end(), y->bytes.begin(), y->bytes.end());
    OSSL_PARAM_BLD* bld = OSSL_PARAM_BLD_new();
    OSSL_PARAM_BLD_push_utf8_string(bld, OSSL_PKEY_PARAM_GROUP_NAME, "prime256v1", 0);
    OSSL_PARAM_BLD_push_octet_string(bld, OSSL_PKEY_PARAM_PUB_KEY, point.data(), point.size());
    OSSL_PARAM* params = OSSL_PARAM_BLD_to_param(bld);
    EVP_PKEY_CTX* fctx = EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr);
    EVP_PKEY* peer_key = nullptr;
    std::optional<Bytes> z;
    if (EVP_PKEY_fromdata_init(fctx) == 1 && EVP_PKEY_fromdata(fctx, &peer_key, EVP_PKEY_PUBLIC_KEY, params) == 1) {
      EVP_PKEY_CTX* dctx = EVP_PKEY_CTX_new(key, nullptr);
      std::size_t len = 0;
      if (EVP_PKEY_derive_init(dctx) == 1 && EVP_PKEY_derive_set_peer(dctx, peer_key) == 1 &&
          EVP_PKEY_derive(dctx, nullptr, &len) == 1) {
        Bytes out(len);
        if (EVP_PKEY_derive(dctx, out.data(), &len) == 1) z = out;
      }
      EVP_PKEY_CTX_free(dctx);
    }
    EVP_PKEY_free(peer_key);
    EVP_PKEY_CTX_free(fctx);
    OSSL_PARAM_free(params);
    OSSL_PARAM_BLD_free(bld);
    return z;
  }
};

// cred_random is the HMAC key for this credential's hmac-secret output. rp_id binds the
// credential, so getAssertion only matches it for the same relying party.
struct SoftAuthenticator::Credential {
  KeyPair key;
  Bytes cred_random = random_bytes(32);
  std::string rp_id;
};

// One agreement key per authenticator serves both clientPIN and getAssertion, so the secret the
// host derives from getKeyAgreement matches the one used to check and decrypt salts. Registering
// under an existing path replaces the earlier entry.
SoftAuthenticator::SoftAuthenticator(std::string path) : path_(std::move(path)), agreement_(std::make_shared<KeyPair>()) {
  std::lock_guard<std::mutex> lock(registry_mu);
  registry()[path_] = this;
}

SoftAuthenticator::~SoftAuthenticator() {
  std::lock_guard<std::mutex> lock(registry_mu);
  registry().erase(path_);
}

void SoftAuthenticator::set_faults(const Faults& f) {
  std::lock_guard<std::mutex> lock(mu_);
  faults_ = f;
}

void SoftAuthenticator::hold_touch(bool hold) {
  std::lock_guard<std::mutex> lock(mu_);
  hold_ = hold;
}

bool SoftAuthenticator::wait_for_touch_request(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(mu_);
  // True once a held command has been parked, false if the timeout passes first.
  return cv_.wait_for(lock, timeout, [&] { return pending_touch_.has_value(); });
}

void SoftAuthenticator::touch() {
  std::unique_lock<std::mutex> lock(mu_);
  // Does nothing when no command is parked. Otherwise the parked command runs now, under mu_, and
  // its reply is queued for read_report.
  if (!pending_touch_) return;
  auto [cid, payload] = std::move(*pending_touch_);
  pending_touch_.reset();
  // The first payload byte is the CTAP command.
  const Bytes reply = cbor_reply(payload.front(), payload);
  send(cid, kCmdCbor, reply);
  cv_.notify_all();
}

std::vector<ReceivedRequest> SoftAuthenticator::requests() const {
  std::lock_guard<std::mutex> lock(mu_);
  return requests_;
}

void SoftAuthenticator::clear_requests() {
  std::lock_guard<std::mutex> lock(mu_);
  requests_.clear();
}

std::size_t SoftAuthenticator::credential_count() const {
  std::lock_guard<std::mutex> lock(mu_);
  return credentials_.size();
}

void SoftAuthenticator::forget_credentials() {
  std::lock_guard<std::mutex> lock(mu_);
  credentials_.clear();
}

bool SoftAuthenticator::open_channel() {
  std::lock_guard<std::mutex> lock(mu_);
  // Under fail_open the channel is refused. Otherwise stale output and any half-received message
  // are discarded so each session starts clean.
  if (faults_.fail_open) return false;
  out_.clear();
  rx_need_ = 0;
  rx_buf_.clear();
  return true;
}

void SoftAuthenticator::close_channel() {
  std::lock_guard<std::mutex> lock(mu_);
  out_.clear();
  // Dropping the parked command makes a later touch() a no-op.
  pending_touch_.reset();
}

int SoftAuthenticator::write_report(const std::uint8_t* data, std::size_t len) {
  // libfido2 writes a report-id byte followed by the 64-byte frame. An init frame holds cid (4),
  // command|0x80, a big-endian length (2) and up to 57 data bytes, while a continuation holds cid,
  // sequence number and up to 59 bytes. For example, a 100-byte message arrives as 57 bytes, then
  // 43.
  if (len != kReport + 1) return -1;
  const std::uint8_t* f = data + 1;  // after the report id
  std::uint32_t cid = 0;
  // The channel id is copied in host byte order, and send writes it back the same way, so replies
  // echo exactly the bytes received.
  std::memcpy(&cid, f, 4);
  std::unique_lock<std::mutex> lock(mu_);
  if (f[4] & kFrameInit) {
    rx_cid_ = cid;
    rx_cmd_ = f[4] & 0x7f;
    rx_need_ = (static_cast<std::size_t>(f[5]) << 8) | f[6];
    rx_buf_.assign(f + 7, f + 7 + std::min<std::size_t>(rx_need_, kReport - 7));
    rx_seq_ = 0;
  } else {
    // A continuation must be on the current channel and carry the next sequence number, otherwise
    // the write fails with -1.
    if (cid != rx_cid_ || f[4] != rx_seq_++) return -1;
    const std::size_t take = std::min<std::size_t>(rx_need_ - rx_buf_.size(), kReport - 5);
    rx_buf_.insert(rx_buf_.end(), f + 5, f + 5 + take);
  }
  if (rx_buf_.size() == rx_need_) {
    const Bytes message = std::move(rx_buf_);
    rx_buf_.clear();
    // The lock is released first because handle_message takes mu_ itself.
    lock.unlock();
    handle_message(rx_cid_, rx_cmd_, message);
  }
  return static_cast<int>(len);
}

int SoftAuthenticator::read_report(std::uint8_t* data, std::size_t len, int ms) {
  std::unique_lock<std::mutex> lock(mu_);
  const auto ready = [&] { return !out_.empty(); };
  // A negative ms waits indefinitely. Otherwise -1 is returned on timeout. Each call hands back
  // one queued report, cut to len bytes.
  if (ms < 0) {
    cv_.wait(lock, ready);
  } else if (!cv_.wait_for(lock, std::chrono::milliseconds(ms), ready)) {
    return -1;
  }
  const Bytes report = std::move(out_.front());
  out_.pop_front();
  const std::size_t n = std::min(len, report.size());
  std::memcpy(data, report.data(), n);
  return static_cast<int>(n);
}

void SoftAuthenticator::send(std::uint32_t cid, std::uint8_t cmd, const Bytes& payload) {
  std::size_t sent = 0;
  std::uint8_t seq = 0;
  bool first = true;
  // At least one report is always sent, even for an empty payload. The caller holds mu_, since
  // out_ is shared with read_report.
  while (first || sent < payload.size()) {
    Bytes report(kReport, 0);
    std::memcpy(report.data(), &cid, 4);
    std::size_t room = 0;
    std::size_t at = 0;
    if (first) {
      report[4] = kFrameInit | cmd;
      report[5] = static_cast<std::uint8_t>(payload.size() >> 8);
      report[6] = static_cast<std::uint8_t>(payload.size());
      at = 7;
      first = false;
    } else {
      report[4] = seq++;
      at = 5;
    }
    room = std::min(kReport - at, payload.size() - sent);
    std::memcpy(report.data() + at, payload.data() + sent, room);
    sent += room;
    out_.push_back(std::move(report));
  }
  cv_.notify_all();
}

void SoftAuthenticator::handle_message(std::uint32_t cid, std::uint8_t cmd, const Bytes& payload) {
  std::unique_lock<std::mutex> lock(mu_);
  if (cmd == kCmdInit) {
    // INIT replies echo the 8-byte nonce, add a newly allocated channel id, and then protocol,
    // version and capability bytes. Requests whose payload is not 8 bytes get no reply.
    if (payload.size() != 8) return;
    Bytes reply = payload;  // the nonce
    const std::uint32_t fresh = next_cid_++;
    for (int k = 0; k < 4; ++k) reply.push_back(reinterpret_cast<const std::uint8_t*>(&fresh)[k]);
    reply.insert(reply.end(), {2, 1, 0, 0, 0x04 | 0x08});  // CTAPHID 2, version 1.0.0, CBOR + no U2F
    send(cid == kBroadcast ? kBroadcast : cid, kCmdInit, reply);
    return;
  }
  // Cancel is accepted silently. Any other non-CBOR command, or an empty CBOR payload, gets an
  // invalid-command error frame.
  if (cmd == kCmdCancel) return;
  if (cmd != kCmdCbor || payload.empty()) {
    send(cid, kCmdError, {kErrInvalidCommand});
    return;
  }
  const std::uint8_t command = payload.front();
  const bool needs_touch = command == 0x01 || command == 0x02;
  // Only makeCredential and getAssertion wait for touch. While hold is set they are parked
  // unanswered, and the notify wakes wait_for_touch_request.
  if (needs_touch && hold_) {
    pending_touch_ = std::make_pair(cid, payload);
    cv_.notify_all();
    return;
  }
  send(cid, kCmdCbor, cbor_reply(command, payload));
}

// Runs one CTAP2 command; the caller holds mu_.
Bytes SoftAuthenticator::cbor_reply(std::uint8_t command, const Bytes& payload) {
  Cbor body;
  // A payload holding only the command byte yields an empty body. The request is recorded after a
  // successful decode, so unsupported commands are recorded too.
  if (payload.size() > 1) {
    auto decoded = decode(Bytes(payload.begin() + 1, payload.end()));
    if (!decoded || decoded->kind != Cbor::Kind::Map) return {kErrInvalidCbor};
    body = std::move(*decoded);
  }
  requests_.push_back({command, body});
  switch (command) {
    case 0x04: return get_info();
    case 0x06: return client_pin(body);
    case 0x01: return make_credential(body);
    case 0x02: return get_assertion(body);
    default: return {kErrInvalidCommand};
  }
}

Bytes SoftAuthenticator::get_info() const {
  // CTAP getInfo keys: 1 versions, 3 aaguid, 4 options, 5 max message size (1200), 6 PIN protocols
  // ([1]). Leaving out the extensions entry under no_hmac_secret is what makes the layer answer
  // with its hmac-secret sentence.
  CborMap info{{Cbor::integer(1), Cbor::list({Cbor::text_string("FIDO_2_0")})},
               {Cbor::integer(3), Cbor::byte_string(kAaguid)},
               {Cbor::integer(4), Cbor::object({{Cbor::text_string("rk"), Cbor::boolean(false)},
                                                {Cbor::text_string("up"), Cbor::boolean(true)},
                                                {Cbor::text_string("plat"), Cbor::boolean(false)}})},
               {Cbor::integer(5), Cbor::integer(1200)},
               {Cbor::integer(6), Cbor::list({Cbor::integer(1)})}};
  if (!faults_.no_hmac_secret) {
    info.emplace_back(Cbor::integer(2), Cbor::list({Cbor::text_string("hmac-secret")}));
  }
  Bytes out{kOk};
  const Bytes encoded = encode(Cbor::object(std::move(info)));
  out.insert(out.end(), encoded.begin(), encoded.end());
  return out;
}

Bytes SoftAuthenticator::client_pin(const Cbor& body) {
  const Cbor* protocol = body.find(1);
  const Cbor* sub = body.find(2);
  if (protocol == nullptr || sub == nullptr) return {kErrMissingParameter};
  // Only PIN protocol 1 with subcommand 2 (getKeyAgreement) is served. It returns the agreement
  // key labelled with alg -25.
  if (protocol->i != 1 || sub->i != 2) return {kErrInvalidCommand};  // getKeyAgreement only
  Bytes out{kOk};
  const Bytes encoded = encode(Cbor::object({{Cbor::integer(1), agreement_->cose(-25)}}));
  out.insert(out.end(), encoded.begin(), encoded.end());
  return out;
}

Bytes SoftAuthenticator::make_credential(const Cbor& body) {
  // The time-out fault is checked before any parameter, so it applies to every request.
  if (faults_.user_action_timeout) return {kErrUserActionTimeout};
  const Cbor* cdh = body.find(1);
  const Cbor* rp = body.find(2);
  const Cbor* params = body.find(4);
  if (cdh == nullptr || rp == nullptr || rp->find("id") == nullptr || params == nullptr || body.find(3) == nullptr) {
    return {kErrMissingParameter};
  }
  bool es256 = false;
  if (params->kind == Cbor::Kind::Array) {
    for (const Cbor& p : *params->array) {
      const Cbor* alg = p.find("alg");
      if (alg != nullptr && alg->i == -7) es256 = true;
    }
  }
  // ES256 (-7) must appear among the offered algorithms, otherwise the request is refused.
  if (!es256) return {kErrUnsupportedAlgorithm};
  const Cbor* ext = body.find(6);
  // hmac-secret is enabled only when the request asks for it and the no_hmac_secret fault is off.
  const bool hmac = !faults_.no_hmac_secret && ext != nullptr && ext->find("hmac-secret") != nullptr &&
                    ext->find("hmac-secret")->b;

  auto cred = std::make_shared<Credential>();
  cred->rp_id = rp->find("id")->text;
  const Bytes id = random_bytes(48);
  // A repeated id would replace the earlier credential, but 48 random bytes make that vanishingly
  // unlikely.
  credentials_[id] = cred;

  // Authenticator data is rpIdHash (32), flags, counter (4), aaguid (16), id length (2), id (48),
  // COSE key and optional extensions, so 103 bytes precede the key. The flags are 0x01 user
  // present, 0x40 attested credential and 0x80 extensions.
  Bytes auth = sha256(Bytes(cred->rp_id.begin(), cred->rp_id.end()));
  auth.push_back(static_cast<std::uint8_t>(0x01 | 0x40 | (hmac ? 0x80 : 0)));
  put_u32(auth, ++counter_);
  auth.insert(auth.end(), kAaguid.begin(), kAaguid.end());
  auth.push_back(static_cast<std::uint8_t>(id.size() >> 8));
  auth.push_back(static_cast<std::uint8_t>(id.size()));
  auth.insert(auth.end(), id.begin(), id.end());
  const Bytes cose = encode(cred->key.cose(-7));
  auth.insert(auth.end(), cose.begin(), cose.end());
  if (hmac) {
    const Bytes e = encode(Cbor::object({{Cbor::text_string("hmac-secret"), Cbor::boolean(true)}}));
    auth.insert(auth.end(), e.begin(), e.end());
  }
  // Packed self-attestation: the credential's own key signs the authenticator data followed by the
  // client-data hash.
  Bytes signed_part = auth;
  signed_part.insert(signed_part.end(), cdh->bytes.begin(), cdh->bytes.end());
  const Cbor att = Cbor::object({{Cbor::text_string("alg"), Cbor::integer(-7)},
                                 {Cbor::text_string("sig"), Cbor::byte_string(cred->key.sign(signed_part))}});
  Bytes out{kOk};
  const Bytes encoded = encode(Cbor::object({{Cbor::integer(1), Cbor::text_string("packed")},
                                             {Cbor::integer(2), Cbor::byte_string(auth)},
                                             {Cbor::integer(3), att}}));
  out.insert(out.end(), encoded.begin(), encoded.end());
  return out;
}

Bytes SoftAuthenticator::get_assertion(const Cbor& body) {
  if (faults_.user_action_timeout) return {kErrUserActionTimeout};
  // 0xa0 is an empty CBOR map, so this answer is a success status with no assertion fields.
  if (faults_.empty_assertion) return {kOk, 0xa0};
  const Cbor* rp = body.find(1);
  const Cbor* cdh = body.find(2);
  const Cbor* allow = body.find(3);
  if (rp == nullptr || cdh == nullptr) return {kErrMissingParameter};
  Bytes id;
  std::shared_ptr<Credential> cred;
  // The first allow-list entry that is known and bound to this relying party wins. Entries without
  // an id are skipped.
  if (allow != nullptr && allow->kind == Cbor::Kind::Array) {
    for (const Cbor& entry : *allow->array) {
      const Cbor* eid = entry.find("id");
      if (eid == nullptr) continue;
      auto it = credentials_.find(eid->bytes);
      if (it != credentials_.end() && it->second->rp_id == rp->text) {
        id = it->first;
        cred = it->second;
        break;
      }
    }
  }
  // A missing allow list, or one with no matching entry, ends here.
  if (!cred) return {kErrNoCredentials};

  std::optional<Bytes> enc_output;
  const Cbor* ext = body.find(4);
  const Cbor* hs = ext == nullptr ? nullptr : ext->find("hmac-secret");
  if (hs != nullptr && !faults_.no_hmac_secret) {
    const Cbor* peer = hs->find(1);
    const Cbor* salt_enc = hs->find(2);
    const Cbor* salt_auth = hs->find(3);
    if (peer == nullptr || salt_enc == nullptr || salt_auth == nullptr) return {kErrMissingParameter};
    auto z = agreement_->agree(*peer);
    if (!z) return {kErrInvalidCbor};
    // shared = SHA-256 of the ECDH x-coordinate. saltAuth must equal the first 16 bytes of
    // HMAC(shared, saltEnc).
    const Bytes shared = sha256(*z);
    Bytes expected = hmac_sha256(shared, salt_enc->bytes);
    expected.resize(16);
    if (expected != salt_auth->bytes) return {kErrPinAuthInvalid};
    auto salt = aes_cbc(shared, salt_enc->bytes, false);
    // One salt decrypts to 32 bytes and two to 64. Each salt gives its own 32-byte HMAC under
    // cred_random, and the joined output is encrypted back under shared.
    if (!salt || (salt->size() != 32 && salt->size() != 64)) return {kErrInvalidCbor};
    Bytes output = hmac_sha256(cred->cred_random, Bytes(salt->begin(), salt->begin() + 32));
    if (salt->size() == 64) {
      const Bytes second = hmac_sha256(cred->cred_random, Bytes(salt->begin() + 32, salt->end()));
      output.insert(output.end(), second.begin(), second.end());
    }
    enc_output = aes_cbc(shared, output, true);
    // Trims the encrypted output to 31 bytes, which the layer reports as FIDO_ERR_INTERNAL.
    if (faults_.short_output) enc_output->resize(31);
  }

  Bytes auth = sha256(Bytes(rp->text.begin(), rp->text.end()));
  // Flags are user present, plus extensions when hmac-secret output is attached. The counter is
  // shared with makeCredential, so it rises on every response.
  auth.push_back(static_cast<std::uint8_t>(0x01 | (enc_output ? 0x80 : 0)));
  put_u32(auth, ++counter_);
  if (enc_output) {
    const Bytes e = encode(Cbor::object({{Cbor::text_string("hmac-secret"), Cbor::byte_string(*enc_output)}}));
    auth.insert(auth.end(), e.begin(), e.end());
  }
  Bytes signed_part = auth;
  signed_part.insert(signed_part.end(), cdh->bytes.begin(), cdh->bytes.end());
  CborMap reply{{Cbor::integer(2), Cbor::byte_string(auth)},
                {Cbor::integer(3), Cbor::byte_string(cred->key.sign(signed_part))}};
  // Map key 1 (the credential descriptor) is left out under omit_credential_id, which forces the
  // layer to infer the id.
  if (!faults_.omit_credential_id) {
    reply.emplace_back(Cbor::integer(1), Cbor::object({{Cbor::text_string("id"), Cbor::byte_string(id)},
                                                       {Cbor::text_string("type"), Cbor::text_string("public-key")}}));
  }
  Bytes out{kOk};
  const Bytes encoded = encode(Cbor::object(std::move(reply)));
  out.insert(out.end(), encoded.begin(), encoded.end());
  return out;
}

void SoftKeyDevices::attach(std::shared_ptr<SoftAuthenticator> key) {
  std::lock_guard<std::mutex> lock(mu_);
  // Stored as shared_ptr, so attached authenticators stay alive and registered until detach_all.
  keys_.push_back(std::move(key));
}

void SoftKeyDevices::detach_all() {
  std::lock_guard<std::mutex> lock(mu_);
  keys_.clear();
}

std::vector<std::string> SoftKeyDevices::list() const {
  std::lock_guard<std::mutex> lock(mu_);
  std::vector<std::string> paths;
  // Paths are listed in attach order.
  for (const auto& k : keys_) paths.push_back(k->path());
  return paths;
}

int SoftKeyDevices::open(fido_dev* dev, const std::string& path) const {
  // The hooks must be installed before fido_dev_open so that the open goes through the path
  // registry. An error from installing them is returned unchanged.
  if (int r = fido_dev_set_io_functions(dev, &kIo); r != FIDO_OK) return r;
  return fido_dev_open(dev, path.c_str());
}

}  // namespace tarnwell::soft_key
