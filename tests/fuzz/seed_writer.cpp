// Writes the harnesses' seed corpora: small valid inputs, made where possible with the
// product's own writers, one file per input under <out>/<harness>/. Run it again after
// changing a writer and commit the result:
//   build-asan/fuzz/fuzz_seed_writer tests/fuzz/seeds
// Inputs that once broke a harness live next to these (named crash-*) and are kept.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/lib/records/policies.h"
#include "app/lib/records/settings.h"
#include "core/api/records.h"
#include "core/api/sso.h"
#include "core/certs/pem.h"
#include "core/codec/base64.h"
#include "core/codec/json_writer.h"
#include "core/vault/item_payload.h"
#include "tests/certs/cert_fixtures.h"

namespace {

namespace fs = std::filesystem;
using tarnwell::ItemPayload;

class Corpus final {
 public:
  explicit Corpus(fs::path root) : root_(std::move(root)) {}
  bool add(const std::string& harness, const std::string& name, const std::string& bytes) {
    const fs::path dir = root_ / harness;
    std::error_code ec;
    fs::create_directories(dir, ec);
    std::string file = "seed-" + name;
    for (char& ch : file) {
      if (ch == ' ') ch = '-';
    }
    std::ofstream out(dir / file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s/%s\n", harness.c_str(), name.c_str());
      ok_ = false;
    }
    return ok_;
  }
  [[nodiscard]] bool ok() const { return ok_; }

 private:
  fs::path root_;
  bool ok_ = true;
};

std::vector<ItemPayload> sample_items() {
  ItemPayload login;
  login.type = "login";
  login.name = "Mail \xC3\xA9t\xC3\xA9";
  login.username = "ana@example.com";
  login.password = "c0rrect \"horse\"\\battery";
  login.url = "https://mail.example.com/login?x=1";
  login.notes = "line one\nline two\t\xE2\x9C\x93";
  login.totp = "JBSWY3DPEHPK3PXP";
  login.favorite = true;
  login.folderId = "7f0c8a52-3f65-4b4e-9d7e-2f1c6a4b8e10";
  login.fields = {{"PIN", "1234", true}, {"Recovery", "", false}};
  login.passwordHistory = {{"older", "1700000000000"}, {"oldest", "1600000000000"}};
  login.createdAt = "1690000000000";
  login.updatedAt = "1700000000000";

  ItemPayload card;
  card.type = "card";
  card.name = "Visa";
  card.data = {{"number", "4111111111111111"}, {"code", "123"}, {"expiry", "12/30"}, {"holder", "A. N. Other"}};

  ItemPayload note;
  note.type = "note";
  note.name = "Empty note";
  note.data = {{"format", "markdown"}};

  return {login, card, note, ItemPayload{}};
}

void write_json_seeds(Corpus& c) {
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"object", R"({"a":1,"b":[true,false,null],"c":{"d":"e"}})"},
      {"numbers", R"([0,-1,18446744073709551615,-9223372036854775808,1.5,5.0,5e0,-0,1E-7,123456789012345678901234])"},
      {"strings", R"(["", "\"\\\/\b\f\n\r\t", "\u00e9\ud83d\ude00", "caf\u00c3\u00a9", "tab	inside"])"},
      {"nested", R"({"x":[[[[{"y":[{}]}]]]],"x":"duplicate"})"},
      {"white space", " \t\r\n{ \"k\" : [ 1 , 2 ] }\n"},
      {"scalar", "\"just a text\""},
  };
  for (const auto& [name, text] : texts) c.add("json_document", name, text);

  const std::vector<std::pair<std::string, std::string>> records = {
      {"object", R"({"text":"t","boolean":true,"big":18446744073709551615,"small":4294967295,"signed":-5,"real":2.5,"maybe":null,"list":[{"label":"a","count":3,"flag":true},["b",null]],"map":{"k":"v"},"grid":[[1,-2],[]]})"},
      {"array form", R"(["t",false,0,0,0,0,"here",[],{},[[0]]])"},
      {"minimal", R"({"text":""})"},
      {"list", R"([{"label":"x"},["y",7,false]])"},
      {"arguments", R"({"text":"arg","record":{"text":"inner","small":1}})"},
  };
  for (const auto& [name, text] : records) c.add("json_reader", name, text);
}

void write_item_seeds(Corpus& c) {
  int n = 0;
  for (const ItemPayload& item : sample_items()) {
    auto text = tarnwell::write_item_payload(item);
    if (text) c.add("item_payload", "written-" + std::to_string(n++), *text);
  }
  c.add("item_payload", "positional", R"(["login","n","u","p","https://x","notes","",false,"",[["l","v",true]],[["old","1"]],{"k":"v"},"1","2"])");
  c.add("item_payload", "unknown keys", R"({"name":"n","extra":{"deep":[1,2,{"x":null}]},"fields":[{"label":"a"}]})");
}

void write_base64_seeds(Corpus& c) {
  const std::vector<std::string> raw = {"", "f", "fo", "foo", "foob", "fooba", "foobar",
                                        std::string("\x00\xff\xfe\x80\x7f", 5), std::string(32, '\x5a')};
  int n = 0;
  for (const std::string& bytes : raw) c.add("base64", "encoded-" + std::to_string(n++), tarnwell::base64_encode(bytes));
}

void write_url_seeds(Corpus& c) {
  const std::vector<std::string> typed = {
      "vault.example.com", "https://Vault.Example.com/", "http://vault.example.com:8080/api/",
      "http://localhost:8080", "http://[::1]:9000/api", "127.0.0.1:3000", "  dev.localhost:1//  ",
      "HTTP://Sub.LOCALHOST", "example.com/path/to/vault", "\xC2\xA0vault.example.org\xE3\x80\x80"};
  int n = 0;
  for (const std::string& t : typed) c.add("server_url", std::to_string(n++), t);
}

void write_reply_seeds(Corpus& c) {
  using nlohmann::json;
  const std::string blob = tarnwell::base64_encode(std::string("sealed item bytes"));
  const json pull = {{"items",
                      {{{"id", "a1"}, {"blob", blob}, {"version", 3}, {"deleted", false}, {"seq", 10}},
                       {{"id", "a2"}, {"version", 4}, {"deleted", true}, {"seq", 11}}}},
                     {"latestSeq", 11}};
  const json push = {{"results",
                      {{{"id", "a1"}, {"status", "ok"}, {"version", 4}, {"seq", 12}},
                       {{"id", "a2"}, {"status", "conflict"}, {"version", 7}, {"serverBlob", blob},
                        {"serverDeleted", false}, {"seq", nullptr}}}},
                     {"latestSeq", 12}};
  const json empty_pull = {{"items", json::array()}, {"latestSeq", 0}};
  const json me = {{"userId", "u1"}, {"email", "ana@example.com"}, {"isAdmin", true},
                   {"publicKey", blob}, {"encPrivateKey", nullptr},
                   {"policies", {{"minMasterPasswordLength", 12}, {"generatorMinLength", 10},
                                 {"maxAutoLockMinutes", 15}, {"sharedFolderCreation", "everyone"}}},
                   {"sharedFolders", {{{"id", "f1"}, {"name", "Team"}, {"role", "write"}, {"wrappedFolderKey", blob}}}},
                   {"recovery", {{"enabled", true}, {"adminId", "u0"}}}};
  const json login = {{"userId", "u1"}, {"email", "ana@example.com"}, {"accessToken", "at"},
                      {"refreshToken", "rt"}, {"wrappedVaultKey", blob}};
  const json prelogin = {{"kdf", {{"algorithm", "argon2id"}, {"memoryKiB", 65536}, {"iterations", 3},
                                  {"parallelism", 4}, {"salt", blob}}},
                         {"policies", nullptr}};
  const json devices = json::array({{{"id", "d1"}, {"name", "Laptop"}, {"approved", false}, {"publicKey", blob}}});
  c.add("sync_replies", "pull", tarnwell::to_request_body(pull));
  c.add("sync_replies", "pull empty", tarnwell::to_request_body(empty_pull));
  c.add("sync_replies", "push", tarnwell::to_request_body(push));
  c.add("sync_replies", "me", tarnwell::to_request_body(me));
  c.add("sync_replies", "login", tarnwell::to_request_body(login));
  c.add("sync_replies", "prelogin", tarnwell::to_request_body(prelogin));
  c.add("sync_replies", "devices", tarnwell::to_request_body(devices));
  c.add("sync_replies", "unlock methods",
        tarnwell::unlock_methods_json({{"m1", "security_key", "Key", blob, blob, "usb,nfc", blob}}));
}

void write_record_seeds(Corpus& c) {
  c.add("settings_policies", "defaults", tarnwell::app::write_policies(tarnwell::Policies{}));
  c.add("settings_policies", "custom", tarnwell::app::write_policies({12, 16, 30, "everyone"}));
  c.add("settings_policies", "array form", R"([14,20,0,"admins"])");
  c.add("settings_policies", "settings", tarnwell::app::write_settings({15}));
  c.add("settings_policies", "settings array", "[0]");

  c.add("totp", "plain", "JBSWY3DPEHPK3PXP");
  c.add("totp", "lower", "gezdgnbvgy3tqojqgezdgnbvgy3tqojq");
  c.add("totp", "spaced", "JBSW Y3DP-EHPK 3PXP====");
  c.add("totp", "one byte", "ME");
}

void write_bridge_seeds(Corpus& c) {
  const std::string key(64, 'a');
  const std::vector<std::pair<std::string, std::string>> messages = {
      {"status", R"({"key":")" + key + R"(","id":1,"command":"vault_status"})"},
      {"timed", R"({"key":")" + key + R"(","id":2,"command":"sync_now","args":null,"timed":true})"},
      {"arguments", R"({"key":")" + key + R"(","id":3,"command":"save_item","args":{"item":{"name":"n","fields":[{"label":"a","value":"b"}]}},"timed":false})"},
      {"unknown", R"({"key":")" + key + R"(","id":4,"command":"nope"})"},
  };
  for (const auto& [name, text] : messages) c.add("bridge_message", name, text);
}

void write_callback_seeds(Corpus& c) {
  c.add("callback_line", "exchange", "GET /cb?exchange=" + tarnwell::percent_encode_query("c0de/+= \xC3\xA9") + " HTTP/1.1\r\n");
  c.add("callback_line", "error", "GET /cb?error=access_denied&error_description=No+way%21 HTTP/1.1\r\n");
  c.add("callback_line", "other path", "GET /favicon.ico HTTP/1.1\r\n");
  c.add("callback_line", "bare", "GET /cb HTTP/1.0\n");
}

void write_certificate_seeds(Corpus& c) {
  namespace t = tarnwell::certs::testing;
  std::vector<t::Issued> certs;
  t::CertSpec plain;
  certs.push_back(t::make_cert(plain));
  t::CertSpec rich;
  rich.key = t::KeyKind::P256;
  rich.subject = {{{"CN", "caf\xC3\xA9.example"}, {"OU", "Ops"}},
                  {{"O", "Example", V_ASN1_PRINTABLESTRING}},
                  {{"2.5.4.5", std::string("\x00S\x00N", 4), V_ASN1_BMPSTRING}}};
  rich.serial = {0x00, 0x8f, 0x01, 0x02};
  rich.sans = "DNS:a.example, IP:10.0.0.1, IP:::1, email:a@example.com, URI:https://example.com";
  rich.ca = true;
  certs.push_back(t::make_cert(rich));
  t::CertSpec leaf;
  leaf.key = t::KeyKind::Ed25519;
  leaf.subject = {{{"CN", "leaf"}}};
  leaf.not_before = 1893456000;
  leaf.not_after = 1704067200;
  leaf.ca = false;
  leaf.duplicate_san = 1;
  leaf.sans = "DNS:leaf.example";
  certs.push_back(t::make_cert(leaf, &certs[1]));

  int n = 0;
  for (const t::Issued& cert : certs) {
    const std::string der(cert.der.begin(), cert.der.end());
    c.add("certificate", "der-" + std::to_string(n), der);
    c.add("pem", "certificate-" + std::to_string(n), cert.pem);
    ++n;
  }
  c.add("certificate", "pem-text", certs[0].pem);
  c.add("pem", "chain-and-key", "text before\r\n" + certs[2].pem + certs[1].pem +
                                     t::key_pem(t::shared_key(t::KeyKind::P256), t::KeyLayout::Pkcs8) + "after\n");
  c.add("pem", "legacy-key", t::key_pem(t::shared_key(t::KeyKind::Rsa), t::KeyLayout::Traditional));
  c.add("pem", "headers", "-----BEGIN RSA PRIVATE KEY-----\nProc-Type: 4,ENCRYPTED\nDEK-Info: AES-128-CBC,00FF\n\n"
                         "AAEC\n-----END RSA PRIVATE KEY-----\n");
  c.add("pem", "empty-body", "-----BEGIN CERTIFICATE-----\r\n-----END CERTIFICATE-----\r\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
    return 2;
  }
  Corpus c{fs::path(argv[1])};
  write_json_seeds(c);
  write_item_seeds(c);
  write_base64_seeds(c);
  write_url_seeds(c);
  write_reply_seeds(c);
  write_record_seeds(c);
  write_bridge_seeds(c);
  write_callback_seeds(c);
  write_certificate_seeds(c);
  return c.ok() ? 0 : 1;
}
