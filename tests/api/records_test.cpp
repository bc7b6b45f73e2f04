// Strict reading of reply records: null versus absent, duplicates, number widths,
// trailing text, defaults. Each case reads one body and prints the fields it got.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "core/api/records.h"

namespace tarnwell {
namespace {

// Sentinel that every reader built by `as` returns when `read_record` fails, so a table row that
// must be rejected simply expects this string.
constexpr const char* kFail = "FAIL";

// Absent optionals print as "-" so they stay distinct from a present empty string: nullopt gives
// "-", "" gives "".
std::string opt(const std::optional<std::string>& v) { return v ? *v : "-"; }

// Joins the five KDF fields with "/" in a fixed order. For example, kKdf prints as
// "argon2id/65536/3/4/c2FsdA==". Numeric fields are streamed as decimal, so the unsigned 32-bit
// maximum prints as "4294967295".
std::string kdf_text(const WireKdf& k) {
  std::ostringstream s;
  s << k.algorithm << "/" << k.memoryKiB << "/" << k.iterations << "/" << k.parallelism << "/" << k.salt;
  return s.str();
}

// Turns a field printer into a body reader for type T. It decodes through `read_record<T>`. On
// success it returns the printer's text. On failure it first checks the error text and then
// returns kFail. Because the check runs inside the lambda, a wrong message is reported under the
// calling row's SCOPED_TRACE.
template <class T>
std::function<std::string(std::string_view)> as(std::function<std::string(const T&)> print) {
  return [print](std::string_view body) {
    auto r = read_record<T>(body);
    if (!r) {
      // Every rejection in the table must carry this one message, whatever the cause: a missing
      // field, a wrong type, a duplicate key, a null, trailing text or a bad encoding.
      EXPECT_EQ(r.error().message(), "server error: error decoding response body");
      return std::string(kFail);
    }
    return print(r.value());
  };
}

// Fields print in a fixed order whatever order the body uses. The first login row lists
// wrappedVaultKey first and adds an unknown "x" holding an array, yet prints "u|e|a|r|w".
const auto kLogin = as<LoginData>([](const LoginData& d) {
  return d.userId + "|" + d.email + "|" + d.accessToken + "|" + d.refreshToken + "|" + d.wrappedVaultKey;
});
// Policies print through `dump`, so a body without them shows "null" and a list shows "[1]". Resp
// keeps whatever JSON value arrives there, while kdf is required and strictly typed.
const auto kResp = as<Resp>([](const Resp& r) { return kdf_text(r.kdf) + "|" + r.policies.dump(); });
// `std::to_string` on a bool gives "1" or "0", so enabled true and required false print "10". An
// absent provider prints as empty, but an explicit null provider is rejected.
const auto kSsoAvail = as<SsoAvailability>([](const SsoAvailability& a) {
  return std::to_string(a.enabled) + std::to_string(a.required) + "|" + a.provider;
});
// wrappedVaultKey and kdf are optional and print "-" when absent. In the "sso session nulls" row,
// an explicit null wrappedVaultKey is also read as absent, giving "u|0|-|-".
const auto kSsoSession = as<SsoSession>([](const SsoSession& s) {
  return s.userId + "|" + std::to_string(s.hasVault) + "|" + opt(s.wrappedVaultKey) + "|" +
         (s.kdf ? kdf_text(*s.kdf) : "-");
});
// Each shared folder ends with ";", so an empty list leaves nothing between its bars. Recovery
// prints as enabled:adminId:escrowedTo:adminPublicKey. With only userId and email given, the
// defaults read "u|e|00|-|-|null||-|-|0::-:-".
const auto kMe = as<MeData>([](const MeData& m) {
  std::string folders;
  for (const MeFolder& f : m.sharedFolders) folders += f.id + ":" + f.name + ":" + f.role + ":" + f.wrappedFolderKey + ";";
  return m.userId + "|" + m.email + "|" + std::to_string(m.isAdmin) + std::to_string(m.ssoOnlyLogin) + "|" +
         opt(m.publicKey) + "|" + opt(m.encPrivateKey) + "|" + m.policies.dump() + "|" + folders + "|" +
         opt(m.tenantId) + "|" + opt(m.role) + "|" + std::to_string(m.recovery.enabled) + ":" + m.recovery.adminId +
         ":" + opt(m.recovery.escrowedTo) + ":" + opt(m.recovery.adminPublicKey);
});
// Prints the element count first, then one block per device. The first device in the "devices" row
// omits vaultEstablished and still reads as 0, so that field defaults to false when absent but is
// rejected when null.
const auto kDevices = as<std::vector<WireDevice>>([](const std::vector<WireDevice>& list) {
  std::string out = std::to_string(list.size());
  for (const WireDevice& d : list) {
    out += "|" + d.id + ":" + d.name + ":" + std::to_string(d.approved) + ":" + opt(d.publicKey) + ":" +
           opt(d.sealedVaultKey) + ":" + std::to_string(d.vaultEstablished);
  }
  return out;
});
// All seven fields are plain strings that default to empty. So "[{}]" prints "1|::::::": a count
// of 1, then seven empty fields joined by six colons.
const auto kMethods = as<std::vector<WireUnlockMethod>>([](const std::vector<WireUnlockMethod>& list) {
  std::string out = std::to_string(list.size());
  for (const WireUnlockMethod& m : list) {
    out += "|" + m.id + ":" + m.type + ":" + m.name + ":" + m.credentialId + ":" + m.prfSalt + ":" + m.transports +
           ":" + m.wrappedVaultKey;
  }
  return out;
});
// Every member field is required. One incomplete element rejects the whole list, even after a
// valid first element.
const auto kMembers = as<std::vector<WireFolderMember>>([](const std::vector<WireFolderMember>& list) {
  std::string out = std::to_string(list.size());
  for (const WireFolderMember& m : list) out += "|" + m.userId + ":" + m.email + ":" + m.role;
  return out;
});
// hasKeys defaults to false when absent, and a null publicKey prints "-". An explicit null hasKeys
// is still rejected.
const auto kTenant = as<std::vector<WireTenantMember>>([](const std::vector<WireTenantMember>& list) {
  std::string out = std::to_string(list.size());
  for (const WireTenantMember& m : list) out += "|" + m.id + ":" + m.email + ":" + std::to_string(m.hasKeys) + ":" + opt(m.publicKey);
  return out;
});
// Prints latestSeq, then each item. In the "pull" row blob is absent and prints empty, the unknown
// "cursor" key is ignored, and deleted true prints 1, giving "9|a::2:1:9". seq, by contrast, is
// required per item.
const auto kPull = as<PullResponse>([](const PullResponse& p) {
  std::string out = std::to_string(p.latestSeq);
  for (const WirePulledItem& i : p.items) {
    out += "|" + i.id + ":" + i.blob + ":" + std::to_string(i.version) + ":" + std::to_string(i.deleted) + ":" +
           std::to_string(i.seq);
  }
  return out;
});
// seq is optional and prints "-" when absent, and serverDeleted defaults to 0. Status text is kept
// verbatim, so "ok" and "OK" stay different.
const auto kPush = as<PushResponse>([](const PushResponse& p) {
  std::string out = std::to_string(p.latestSeq);
  for (const WirePushResult& r : p.results) {
    out += "|" + r.id + ":" + r.status + ":" + std::to_string(r.version) + ":" + opt(r.serverBlob) + ":" +
           std::to_string(r.serverDeleted) + ":" + (r.seq ? std::to_string(*r.seq) : "-");
  }
  return out;
});
// Accepts any single JSON value and re-dumps it compactly, so " 5 " prints "5". Unlike the typed
// records, a repeated key here keeps its last value instead of failing.
const auto kAny = as<nlohmann::json>([](const nlohmann::json& j) { return j.dump(); });

// One table row: a trace name, the reader to run, the raw reply body, and the expected printed
// fields or kFail.
struct DecodeCase {
  const char* name;
  std::function<std::string(std::string_view)> read;
  std::string body;
  std::string expect;
};

// kKdf is spliced into the prelogin and SSO bodies. kMin holds the two members MeData requires,
// without braces, so rows can append optional members after it.
const std::string kKdf = R"({"algorithm":"argon2id","memoryKiB":65536,"iterations":3,"parallelism":4,"salt":"c2FsdA=="})";
const std::string kMin = R"("userId":"u","email":"e")";

// The function-local static is built once on first call. The vector and the std::function readers
// it holds then live until program exit, and every call returns the same table.
const std::vector<DecodeCase>& decode_cases() {
  // Across the rows, a repeated known key is rejected while a repeated unknown key is ignored.
  // Integer fields accept only plain integers in range: 4294967295 passes, but 4294967296, -1,
  // 65536.0 and 1e3 fail. latestSeq accepts the signed 64-bit minimum and rejects one past the
  // maximum. A null is taken as absent for some optional text fields but rejected for bools,
  // lists, recovery and provider. Key case must match exactly, and any value after the record
  // fails.
  static const std::vector<DecodeCase> cases = {
      // LoginData
      {"login", kLogin, R"({"wrappedVaultKey":"w","userId":"u","email":"e","accessToken":"a","refreshToken":"r","x":[{}]})",
       "u|e|a|r|w"},
      {"login missing accessToken", kLogin, R"({"userId":"u","email":"e","refreshToken":"r","wrappedVaultKey":"w"})", kFail},
      {"login duplicate key", kLogin,
       R"({"userId":"u","userId":"u","email":"e","accessToken":"a","refreshToken":"r","wrappedVaultKey":"w"})", kFail},
      {"login unknown key twice", kLogin,
       R"({"x":1,"x":2,"userId":"u","email":"e","accessToken":"a","refreshToken":"r","wrappedVaultKey":"w"})",
       "u|e|a|r|w"},
      {"login trailing value", kLogin,
       R"({"userId":"u","email":"e","accessToken":"a","refreshToken":"r","wrappedVaultKey":"w"} 1)", kFail},
      {"login null text", kLogin, R"({"userId":null,"email":"e","accessToken":"a","refreshToken":"r","wrappedVaultKey":"w"})",
       kFail},
      {"login array form", kLogin, R"(["u","e","a","r","w"])", kFail},
      {"login other capitals", kLogin,
       R"({"UserId":"u","email":"e","accessToken":"a","refreshToken":"r","wrappedVaultKey":"w"})", kFail},
      // Resp and WireKdf
      {"prelogin no policies", kResp, R"({"kdf":)" + kKdf + "}", "argon2id/65536/3/4/c2FsdA==|null"},
      {"prelogin policies list", kResp, R"({"policies":[1],"kdf":)" + kKdf + "}", "argon2id/65536/3/4/c2FsdA==|[1]"},
      {"prelogin no kdf", kResp, R"({"policies":{}})", kFail},
      {"kdf 65536.0", kResp,
       R"({"kdf":{"algorithm":"a","memoryKiB":65536.0,"iterations":3,"parallelism":4,"salt":""}})", kFail},
      {"kdf negative", kResp, R"({"kdf":{"algorithm":"a","memoryKiB":-1,"iterations":3,"parallelism":4,"salt":""}})",
       kFail},
      {"kdf above u32", kResp,
       R"({"kdf":{"algorithm":"a","memoryKiB":4294967296,"iterations":3,"parallelism":4,"salt":""}})", kFail},
      {"kdf u32 max", kResp,
       R"({"kdf":{"algorithm":"a","memoryKiB":4294967295,"iterations":3,"parallelism":4,"salt":""}})",
       "a/4294967295/3/4/|null"},
      {"kdf exponent", kResp, R"({"kdf":{"algorithm":"a","memoryKiB":1e3,"iterations":3,"parallelism":4,"salt":""}})",
       kFail},
      {"kdf salt number", kResp, R"({"kdf":{"algorithm":"a","memoryKiB":1,"iterations":3,"parallelism":4,"salt":5}})",
       kFail},
      {"kdf lacks salt", kResp, R"({"kdf":{"algorithm":"a","memoryKiB":1,"iterations":3,"parallelism":4}})", kFail},
      // SsoAvailability and SsoSession
      {"sso availability no provider", kSsoAvail, R"({"enabled":true,"required":false})", "10|"},
      {"sso availability provider", kSsoAvail, R"({"enabled":false,"required":true,"provider":"Okta"})", "01|Okta"},
      {"sso availability null provider", kSsoAvail, R"({"enabled":true,"required":false,"provider":null})", kFail},
      {"sso session nulls", kSsoSession,
       R"({"userId":"u","email":"e","accessToken":"a","refreshToken":"r","hasVault":false,"wrappedVaultKey":null})",
       "u|0|-|-"},
      {"sso session full", kSsoSession,
       R"({"userId":"u","email":"e","accessToken":"a","refreshToken":"r","hasVault":true,"wrappedVaultKey":"w","kdf":)" +
           kKdf + "}",
       "u|1|w|argon2id/65536/3/4/c2FsdA=="},
      {"sso session no hasVault", kSsoSession, R"({"userId":"u","email":"e","accessToken":"a","refreshToken":"r"})", kFail},
      {"sso session bad kdf", kSsoSession,
       R"({"userId":"u","email":"e","accessToken":"a","refreshToken":"r","hasVault":true,"kdf":{"algorithm":"a"}})", kFail},
      // MeData
      {"me minimal", kMe, "{" + kMin + "}", "u|e|00|-|-|null||-|-|0::-:-"},
      {"me nulls as absent", kMe,
       "{" + kMin + R"(,"publicKey":null,"encPrivateKey":null,"tenantId":null,"role":null,"policies":null})",
       "u|e|00|-|-|null||-|-|0::-:-"},
      {"me full", kMe,
       "{" + kMin +
           R"(,"isAdmin":true,"ssoOnlyLogin":true,"publicKey":"p","encPrivateKey":"k","policies":{"a":1},)"
           R"("sharedFolders":[{"id":"f","name":"F","role":"read","wrappedFolderKey":"w","x":0}],"tenantId":"t","role":"admin",)"
           R"("recovery":{"enabled":true,"adminId":"ad","escrowedTo":null,"adminPublicKey":"apk"}})",
       "u|e|11|p|k|{\"a\":1}|f:F:read:w;|t|admin|1:ad:-:apk"},
      {"me isAdmin null", kMe, "{" + kMin + R"(,"isAdmin":null})", kFail},
      {"me ssoOnlyLogin null", kMe, "{" + kMin + R"(,"ssoOnlyLogin":null})", kFail},
      {"me sharedFolders null", kMe, "{" + kMin + R"(,"sharedFolders":null})", kFail},
      {"me recovery null", kMe, "{" + kMin + R"(,"recovery":null})", kFail},
      {"me recovery without enabled", kMe, "{" + kMin + R"(,"recovery":{"adminId":"a"}})", kFail},
      {"me recovery adminId null", kMe, "{" + kMin + R"(,"recovery":{"enabled":true,"adminId":null}})", kFail},
      {"me folder lacks role", kMe, "{" + kMin + R"(,"sharedFolders":[{"id":"f","name":"F","wrappedFolderKey":"w"}]})",
       kFail},
      {"me folder number name", kMe,
       "{" + kMin + R"(,"sharedFolders":[{"id":"f","name":1,"role":"r","wrappedFolderKey":"w"}]})", kFail},
      {"me userId twice", kMe, R"({"userId":"u","userId":"v","email":"e"})", kFail},
      {"me other capitals", kMe, R"({"userid":"u","email":"e"})", kFail},
      // WireDevice lists
      {"devices empty", kDevices, "[]", "0"},
      {"devices", kDevices,
       R"([{"id":"d","name":"n","approved":false,"publicKey":null,"sealedVaultKey":null},)"
       R"({"id":"e","name":"m","approved":true,"publicKey":"p","sealedVaultKey":"s","vaultEstablished":true}])",
       "2|d:n:0:-:-:0|e:m:1:p:s:1"},
      {"devices object", kDevices, R"({"id":"d"})", kFail},
      {"devices null", kDevices, "null", kFail},
      {"device lacks approved", kDevices, R"([{"id":"d","name":"n"}])", kFail},
      {"device approved null", kDevices, R"([{"id":"d","name":"n","approved":null}])", kFail},
      {"device vaultEstablished null", kDevices, R"([{"id":"d","name":"n","approved":true,"vaultEstablished":null}])",
       kFail},
      // WireUnlockMethod lists
      {"methods empty object", kMethods, "[{}]", "1|::::::"},
      {"methods full", kMethods,
       R"([{"wrappedVaultKey":"w","transports":"t","prfSalt":"s","credentialId":"c","name":"n","type":"y","id":"i"}])",
       "1|i:y:n:c:s:t:w"},
      {"methods name null", kMethods, R"([{"name":null}])", kFail},
      {"methods element string", kMethods, R"(["x"])", kFail},
      {"methods repeated key", kMethods, R"([{"id":"a","id":"b"}])", kFail},
      // Folder and tenant members
      {"members", kMembers, R"([{"userId":"u","email":"e","role":"read"}])", "1|u:e:read"},
      {"members lacks role", kMembers, R"([{"userId":"u","email":"e","role":"read"},{"userId":"v","email":"f"}])", kFail},
      {"tenant defaults", kTenant, R"([{"id":"i","email":"e"},{"id":"j","email":"f","hasKeys":true,"publicKey":null}])",
       "2|i:e:0:-|j:f:1:-"},
      {"tenant hasKeys null", kTenant, R"([{"id":"i","email":"e","hasKeys":null}])", kFail},
      // Sync replies
      {"pull", kPull, R"({"latestSeq":9,"cursor":1,"items":[{"id":"a","version":2,"deleted":true,"seq":9}]})", "9|a::2:1:9"},
      {"pull item lacks seq", kPull, R"({"latestSeq":9,"items":[{"id":"a","blob":"b","version":2,"deleted":false}]})",
       kFail},
      {"pull latestSeq twice", kPull, R"({"latestSeq":9,"latestSeq":9,"items":[]})", kFail},
      {"pull i64 bounds", kPull, R"({"latestSeq":-9223372036854775808,"items":[]})", "-9223372036854775808"},
      {"pull beyond i64", kPull, R"({"latestSeq":9223372036854775808,"items":[]})", kFail},
      {"push", kPush,
       R"({"latestSeq":3,"results":[{"id":"a","status":"ok","version":4},)"
       R"({"id":"b","status":"OK","version":5,"serverBlob":null,"seq":7},)"
       R"({"id":"c","status":"conflict","version":6,"serverBlob":"s","serverDeleted":true}]})",
       "3|a:ok:4:-:0:-|b:OK:5:-:0:7|c:conflict:6:s:1:-"},
      {"push serverDeleted null", kPush, R"({"latestSeq":3,"results":[{"id":"a","status":"ok","version":4,"serverDeleted":null}]})",
       kFail},
      // Any JSON value
      {"any null", kAny, "null", "null"},
      {"any string", kAny, R"("x")", R"("x")"},
      {"any number", kAny, " 5 ", "5"},
      {"any repeated key keeps last", kAny, R"({"a":1,"a":2})", R"({"a":2})"},
      {"any empty body", kAny, "", kFail},
      {"any trailing text", kAny, "{} x", kFail},
      {"any invalid UTF-8", kAny, "\"\xFF\"", kFail},
  };
  return cases;
}

// Runs every row in one test. SCOPED_TRACE names the row in any failure, and EXPECT lets the loop
// go on to the remaining rows.
TEST(ReplyRecords, DecodeTable) {
  for (const DecodeCase& c : decode_cases()) {
    SCOPED_TRACE(c.name);
    // Comparing one printed line checks every decoded field at once. For kFail rows it also
    // confirms, through `as`, that the failure carried the expected message.
    EXPECT_EQ(c.read(c.body), c.expect);
  }
}

// The second element is a default-constructed method, so the round trip also covers all-empty
// fields.
TEST(ReplyRecords, UnlockMethodsLocalCopyRoundTrips) {
  const std::vector<WireUnlockMethod> methods = {
      {"i", "webauthn-roaming", "Key \"1\"", "Y3JlZA==", "c2FsdA==", "ctap-hmac", "d3JhcA=="}, {}};
  const std::string text = unlock_methods_json(methods);
  // Every key is written even when empty, in the fixed order id, type, name, credentialId,
  // prfSalt, transports, wrappedVaultKey. The embedded quotes in the name come out escaped.
  EXPECT_EQ(text,
            R"([{"id":"i","type":"webauthn-roaming","name":"Key \"1\"","credentialId":"Y3JlZA==","prfSalt":"c2FsdA==",)"
            R"("transports":"ctap-hmac","wrappedVaultKey":"d3JhcA=="},)"
            R"({"id":"","type":"","name":"","credentialId":"","prfSalt":"","transports":"","wrappedVaultKey":""}])");
  // Reading the written text back must give an equal vector, so the local copy loses nothing,
  // including empty strings.
  auto back = read_record<std::vector<WireUnlockMethod>>(text);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.value(), methods);
  // An empty list writes "[]" rather than null, which the devices rows show the reader would
  // reject.
  EXPECT_EQ(unlock_methods_json({}), "[]");
}

}  // namespace
}  // namespace tarnwell
