// Certificate conversion: targets, sentences, and PKCS#12 files opened again with
// OpenSSL (library, and the `openssl pkcs12` command without -legacy).
#include "core/certs/convert.h"

#include <gtest/gtest.h>
#include <openssl/objects.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/certs/pem.h"
#include "core/codec/base64.h"
#include "tests/certs/cert_fixtures.h"

namespace tarnwell::certs {
namespace {

using namespace tarnwell::certs::testing;

struct Fixture {
  Issued root, mid, leaf, p256;
  Fixture() {
    CertSpec r;
    r.subject = {{{"CN", "Root CA"}}};
    r.ca = true;
    root = make_cert(r);
    CertSpec m;
    m.key = KeyKind::P256;
    m.subject = {{{"CN", "Intermediate"}}};
    m.ca = true;
    mid = make_cert(m, &root);
    CertSpec l;
    l.key = KeyKind::RsaOther;
    l.subject = {{{"CN", "leaf.example"}}};
    l.sans = "DNS:leaf.example";
    leaf = make_cert(l, &mid);
    CertSpec e;
    e.key = KeyKind::P256;
    e.subject = {{{"CN", "ec.example"}}};
    p256 = make_cert(e, &mid);
  }
};

const Fixture& fx() {
  static const Fixture f;
  return f;
}

std::vector<std::uint8_t> decoded(const ConvertedFile& f) {
  auto bytes = base64_decode(f.data_base64);
  EXPECT_TRUE(bytes.ok());
  return bytes.ok() ? std::move(bytes).value() : std::vector<std::uint8_t>{};
}

Result<ConvertedFile, std::string> convert(std::string_view cert, std::string_view key,
                                           std::string_view chain, std::string_view pass,
                                           std::string_view target) {
  return convert_certificate(ConvertRequest{cert, key, chain, pass, target});
}

TEST(CertConvert, PemAndCaBundle) {
  const Fixture& f = fx();
  const std::string chain = f.mid.pem + "comment\n" + f.root.pem;
  auto pem = convert(f.leaf.pem, "", chain, "", "pem");
  ASSERT_TRUE(pem.ok()) << pem.error();
  EXPECT_EQ(pem->extension, "pem");
  const auto bytes = decoded(pem.value());
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text, write_certificate_pem(f.leaf.der) + write_certificate_pem(f.mid.der) +
                      write_certificate_pem(f.root.der));

  auto bundle = convert(f.leaf.pem, "", chain, "", "cabundle");
  ASSERT_TRUE(bundle.ok()) << bundle.error();
  EXPECT_EQ(bundle->extension, "ca-bundle.pem");
  EXPECT_EQ(bundle->data_base64, pem->data_base64);
  EXPECT_EQ(write_converted_file(bundle.value()),
            "{\"extension\":\"ca-bundle.pem\",\"dataBase64\":\"" + bundle->data_base64 + "\"}");
}

TEST(CertConvert, DerIsTheBlockBytesUnparsed) {
  const Fixture& f = fx();
  auto der = convert(f.leaf.pem + f.root.pem, "", "", "", "der");
  ASSERT_TRUE(der.ok()) << der.error();
  EXPECT_EQ(der->extension, "der");
  EXPECT_EQ(decoded(der.value()), f.leaf.der);
  // Not X.509 at all: still the block's bytes.
  const std::vector<std::uint8_t> junk = {1, 2, 3, 4, 5};
  auto raw = convert(pem_block("CERTIFICATE", junk), "", "", "", "der");
  ASSERT_TRUE(raw.ok()) << raw.error();
  EXPECT_EQ(decoded(raw.value()), junk);
}

TEST(CertConvert, Sentences) {
  const Fixture& f = fx();
  const std::string key = key_pem(f.leaf.key, KeyLayout::Pkcs8);
  struct Case {
    const char* what;
    std::string cert, key, chain, pass, target, error;
  };
  const std::vector<Case> cases = {
      {"target in capitals", f.leaf.pem, key, "", "", "PEM", "unknown certificate format PEM"},
      {"unknown target, before any PEM is read", "-----END X-----", "", "", "", "p7b",
       "unknown certificate format p7b"},
      {"empty target", f.leaf.pem, key, "", "", "", "unknown certificate format "},
      {"pem: both blank", "", "", " ", "", "pem", kNoCertificatesToExport},
      {"pem: only a key", key, "", "", "", "pem", kNoCertificatesToExport},
      {"cabundle: chain does not read", f.leaf.pem, "", "-----BEGIN CERTIFICATE-----\nAA", "", "cabundle",
       "missing END tag"},
      {"cabundle: 10 MB chain paste with a broken body", f.leaf.pem, "",
       "-----BEGIN CERTIFICATE-----\n" + std::string((10u << 20) + 2, 'A') + "\n-----END CERTIFICATE-----\n", "",
       "cabundle", "invalid data: Invalid padding"},
      {"pfx: 10 MB key paste without blocks", f.leaf.pem, std::string(10u << 20, 'k'), "", "", "pfx", kNoPrivateKey},
      {"der: no certificate", key, "", "", "", "der", kNoCertificateFound},
      {"der: malformed", "-----BEGIN CERTIFICATE-----\n@@\n-----END CERTIFICATE-----", "", "", "", "der",
       "invalid data: Invalid symbol 64, offset 0."},
      {"pfx: no certificate", "", key, "", "", "pfx", kNoCertificateFound},
      {"pfx: empty key", f.leaf.pem, "", "", "", "pfx", kNoPrivateKey},
      {"pfx: only a public key", f.leaf.pem, public_key_pem(f.leaf.key), "", "", "pfx", kNoPrivateKey},
      {"pfx: key text malformed", f.leaf.pem, "-----BEGIN PRIVATE KEY-----\nAAAA", "", "", "p12",
       "missing END tag"},
      {"pfx: key of another certificate", f.leaf.pem, key_pem(f.root.key, KeyLayout::Pkcs8), "", "", "pfx",
       kCannotAssemble},
      {"pfx: key body is junk", f.leaf.pem, pem_block("PRIVATE KEY", {0x30, 0x03, 0x02, 0x01, 0x00}), "", "",
       "pfx", kCannotAssemble},
      {"pfx: RSA label on an EC key", f.p256.pem, pem_block("RSA PRIVATE KEY", *base64_decode("MAA=")), "",
       "", "pfx", kCannotAssemble},
      {"pfx: encrypted key, wrong passphrase", f.leaf.pem,
       key_pem(f.leaf.key, KeyLayout::EncryptedPkcs8, "right"), "", "wrong", "pfx", kEncryptedKeyDoesNotOpen},
      {"pfx: encrypted key, empty passphrase given", f.leaf.pem,
       key_pem(f.leaf.key, KeyLayout::EncryptedPkcs8, "right"), "", "", "pfx", kEncryptedKeyDoesNotOpen},
      {"pfx: encrypted EC key, passphrase given to a key without one", f.p256.pem,
       key_pem(f.p256.key, KeyLayout::EncryptedPkcs8, ""), "", "pw", "p12", kEncryptedKeyDoesNotOpen},
      {"pfx: encrypted key that opens, of another certificate", f.leaf.pem,
       key_pem(f.root.key, KeyLayout::EncryptedPkcs8, "right"), "", "right", "pfx", kCannotAssemble},
      {"pfx: passphrase holding U+0000", f.leaf.pem, key, "", std::string("pa\0ss", 5), "pfx",
       kPassphraseHoldsNul},
      {"pfx: passphrase holding U+0000 after the key's own", f.leaf.pem,
       key_pem(f.leaf.key, KeyLayout::EncryptedPkcs8, "right"), "", std::string("right\0", 6), "p12",
       kPassphraseHoldsNul},
      {"pfx: certificate block is not X.509", pem_block("CERTIFICATE", {1, 2, 3}), key, "", "", "pfx",
       kCannotAssemble},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = convert(c.cert, c.key, c.chain, c.pass, c.target);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), c.error);
  }
}

// ---- PKCS#12 files, opened again ----

struct OpenedPfx {
  bool ok = false;
  std::string cert_subject;
  std::vector<std::string> ca_subjects;
  bool key_matches = false;
  std::string friendly_name;
  int mac_nid = NID_undef;
  long mac_iterations = 0;
  std::vector<int> bag_pbes;  // encryption of the certificate bags and the shrouded key bags
  std::vector<long> bag_iterations;
};

std::string subject_of(X509* x) {
  char buf[256];
  X509_NAME_oneline(X509_get_subject_name(x), buf, sizeof buf);
  return buf;
}

void read_algor(const X509_ALGOR* alg, OpenedPfx& out) {
  const ASN1_OBJECT* obj = nullptr;
  const void* param = nullptr;
  int ptype = 0;
  X509_ALGOR_get0(&obj, &ptype, &param, alg);
  out.bag_pbes.push_back(OBJ_obj2nid(obj));
  long iter = 0;
  if (ptype == V_ASN1_SEQUENCE) {
    const auto* seq = static_cast<const ASN1_STRING*>(param);
    const unsigned char* p = ASN1_STRING_get0_data(seq);
    PBEPARAM* pbe = d2i_PBEPARAM(nullptr, &p, ASN1_STRING_length(seq));
    if (pbe != nullptr) {
      iter = ASN1_INTEGER_get(pbe->iter);
      PBEPARAM_free(pbe);
    }
  }
  out.bag_iterations.push_back(iter);
}

OpenedPfx open_pfx(const std::vector<std::uint8_t>& der, const std::string& pass, const Issued& cert) {
  OpenedPfx out;
  const unsigned char* p = der.data();
  PKCS12* p12 = d2i_PKCS12(nullptr, &p, static_cast<long>(der.size()));
  if (p12 == nullptr) return out;

  const ASN1_OCTET_STRING* mac = nullptr;
  const X509_ALGOR* mac_alg = nullptr;
  const ASN1_INTEGER* iter = nullptr;
  PKCS12_get0_mac(&mac, &mac_alg, nullptr, &iter, p12);
  if (mac_alg != nullptr) {
    const ASN1_OBJECT* obj = nullptr;
    X509_ALGOR_get0(&obj, nullptr, nullptr, mac_alg);
    out.mac_nid = OBJ_obj2nid(obj);
  }
  out.mac_iterations = iter != nullptr ? ASN1_INTEGER_get(iter) : 1;

  if (STACK_OF(PKCS7)* safes = PKCS12_unpack_authsafes(p12); safes != nullptr) {
    for (int i = 0; i < sk_PKCS7_num(safes); ++i) {
      PKCS7* p7 = sk_PKCS7_value(safes, i);
      STACK_OF(PKCS12_SAFEBAG)* bags = nullptr;
      if (OBJ_obj2nid(p7->type) == NID_pkcs7_encrypted) {
        read_algor(p7->d.encrypted->enc_data->algorithm, out);
        bags = PKCS12_unpack_p7encdata(p7, pass.c_str(), static_cast<int>(pass.size()));
      } else {
        bags = PKCS12_unpack_p7data(p7);
      }
      for (int j = 0; bags != nullptr && j < sk_PKCS12_SAFEBAG_num(bags); ++j) {
        const PKCS12_SAFEBAG* bag = sk_PKCS12_SAFEBAG_value(bags, j);
        if (PKCS12_SAFEBAG_get_nid(bag) == NID_pkcs8ShroudedKeyBag) {
          const X509_ALGOR* alg = nullptr;
          X509_SIG_get0(PKCS12_SAFEBAG_get0_pkcs8(bag), &alg, nullptr);
          read_algor(alg, out);
        }
      }
      sk_PKCS12_SAFEBAG_pop_free(bags, PKCS12_SAFEBAG_free);
    }
    sk_PKCS7_pop_free(safes, PKCS7_free);
  }

  EVP_PKEY* key = nullptr;
  X509* x = nullptr;
  STACK_OF(X509)* ca = nullptr;
  if (PKCS12_parse(p12, pass.c_str(), &key, &x, &ca) == 1 && key != nullptr && x != nullptr) {
    out.ok = true;
    out.cert_subject = subject_of(x);
    out.key_matches = EVP_PKEY_eq(key, cert.key) == 1 && X509_cmp(x, cert.cert.get()) == 0;
    int len = 0;
    const unsigned char* alias = X509_alias_get0(x, &len);
    if (alias != nullptr)
      out.friendly_name.assign(reinterpret_cast<const char*>(alias), static_cast<std::size_t>(len));
    for (int i = 0; ca != nullptr && i < sk_X509_num(ca); ++i)
      out.ca_subjects.push_back(subject_of(sk_X509_value(ca, i)));
  }
  EVP_PKEY_free(key);
  X509_free(x);
  sk_X509_pop_free(ca, X509_free);
  PKCS12_free(p12);
  return out;
}

// Runs `openssl pkcs12 -info` on the file (no -legacy, no configuration file that could
// load the legacy provider); answers its exit status and output.
std::pair<int, std::string> openssl_info(const std::vector<std::uint8_t>& der, const std::string& pass) {
  const auto dir = std::filesystem::temp_directory_path() / ("tarnwell-pfx-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "t.pfx";
  const auto pass_file = dir / "pass";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(der.data()), static_cast<std::streamsize>(der.size()));
  std::ofstream(pass_file, std::ios::binary) << pass << "\n";
  const std::string cmd = "OPENSSL_CONF=/dev/null openssl pkcs12 -info -noenc -in '" + file.string() +
                          "' -passin 'file:" + pass_file.string() + "' 2>&1";
  std::string out;
  FILE* pipe = ::popen(cmd.c_str(), "r");
  if (pipe == nullptr) return {-1, "popen failed"};
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  const int status = ::pclose(pipe);
  std::filesystem::remove_all(dir);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

struct PfxCase {
  const char* what;
  const Issued* cert;
  std::string key;
  std::string chain;
  std::string pass;
  std::vector<std::string> want_ca;
};

TEST(CertConvert, PfxOpensInOpenSslWithoutLegacy) {
  const Fixture& f = fx();
  const std::vector<PfxCase> cases = {
      {"RSA, PKCS#8 key, chain of two: only the first",
       &f.leaf,
       key_pem(f.leaf.key, KeyLayout::Pkcs8),
       f.mid.pem + f.root.pem,
       "s3cret pass",
       {"/CN=Intermediate"}},
      {"RSA, PKCS#1 key, no chain", &f.leaf, key_pem(f.leaf.key, KeyLayout::Traditional), "", "pw", {}},
      {"RSA, encrypted PKCS#8 key opened with the passphrase",
       &f.leaf,
       key_pem(f.leaf.key, KeyLayout::EncryptedPkcs8, "p\xC3\xA4ss"),
       f.root.pem,
       "p\xC3\xA4ss",
       {"/CN=Root CA"}},
      {"RSA, empty passphrase", &f.leaf, key_pem(f.leaf.key, KeyLayout::Pkcs8), "", "", {}},
      {"P-256, SEC1 key, chain that is not PEM",
       &f.p256,
       key_pem(f.p256.key, KeyLayout::Traditional),
       "not pem at all",
       "pw",
       {}},
      {"P-256, PKCS#8 key after a certificate block, empty passphrase",
       &f.p256,
       f.p256.pem + key_pem(f.p256.key, KeyLayout::Pkcs8),
       f.mid.pem,
       "",
       {"/CN=Intermediate"}},
      {"P-256, encrypted key with the empty passphrase",
       &f.p256,
       key_pem(f.p256.key, KeyLayout::EncryptedPkcs8, ""),
       "",
       "",
       {}},
      {"chain that does not read is ignored",
       &f.leaf,
       key_pem(f.leaf.key, KeyLayout::Pkcs8),
       "-----BEGIN CERTIFICATE-----\n",
       "pw",
       {}},
  };
  for (const PfxCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* target : {"pfx", "p12"}) {
      auto r = convert(c.cert->pem, c.key, c.chain, c.pass, target);
      ASSERT_TRUE(r.ok()) << r.error();
      EXPECT_EQ(r->extension, "pfx");
      const auto der = decoded(r.value());

      const OpenedPfx opened = open_pfx(der, c.pass, *c.cert);
      ASSERT_TRUE(opened.ok);
      EXPECT_TRUE(opened.key_matches);
      EXPECT_EQ(opened.friendly_name, "tarnwell");
      EXPECT_EQ(opened.ca_subjects, c.want_ca);
      EXPECT_EQ(opened.mac_nid, NID_sha1);
      EXPECT_EQ(opened.mac_iterations, 2048);
      ASSERT_EQ(opened.bag_pbes.size(), 2u);  // the encrypted certificate safe and the shrouded key
      for (std::size_t i = 0; i < opened.bag_pbes.size(); ++i) {
        EXPECT_EQ(opened.bag_pbes[i], NID_pbe_WithSHA1And3_Key_TripleDES_CBC);
        EXPECT_EQ(opened.bag_iterations[i], 2048);
      }
      // Another password does not open it.
      EXPECT_FALSE(open_pfx(der, c.pass + "x", *c.cert).ok);

      if (std::string(target) == "p12") continue;  // same file; the command runs once per case
      const auto [status, text] = openssl_info(der, c.pass);
      EXPECT_EQ(status, 0) << text;
      EXPECT_NE(text.find("MAC: sha1, Iteration 2048"), std::string::npos) << text;
      EXPECT_NE(text.find("Shrouded Keybag: pbeWithSHA1And3-KeyTripleDES-CBC, Iteration 2048"),
                std::string::npos)
          << text;
      EXPECT_NE(text.find("PKCS7 Encrypted data: pbeWithSHA1And3-KeyTripleDES-CBC, Iteration 2048"),
                std::string::npos)
          << text;
      EXPECT_NE(text.find("friendlyName: tarnwell"), std::string::npos) << text;
      EXPECT_NE(text.find("-----BEGIN PRIVATE KEY-----"), std::string::npos) << text;
      std::size_t certs = 0;
      for (std::size_t at = text.find("-----BEGIN CERTIFICATE-----"); at != std::string::npos;
           at = text.find("-----BEGIN CERTIFICATE-----", at + 1)) {
        ++certs;
      }
      EXPECT_EQ(certs, 1 + c.want_ca.size());
      // No bag is sealed with the legacy cipher (only the algorithm lines are looked at:
      // the base64 of the keys and certificates may spell anything).
      EXPECT_EQ(text.find("pbeWithSHA1And40BitRC2-CBC"), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace tarnwell::certs
