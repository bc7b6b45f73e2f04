// The server's reply records, above all the synchronisation replies (pull and push):
// any body reads as the record or fails as a whole with the one decoding error. The
// other reply records share the reader and are read from the same bytes; a list of
// unlock methods that reads is written and read back unchanged (it is stored that way),
// and the policies a reply carries go through the policies reader.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/api/policies.h"
#include "core/api/records.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

template <class T>
void read_as(std::string_view body) {
  auto record = tarnwell::read_record<T>(body);
  if (!record) FUZZ_CHECK(!record.error().message().empty());
}

void check_policies(const nlohmann::json& value) {
  const tarnwell::Policies p = tarnwell::policies_from_json(value);
  FUZZ_CHECK(p.minMasterPasswordLength >= 8 && p.minMasterPasswordLength <= 128);
  FUZZ_CHECK(p.generatorMinLength >= 4 && p.generatorMinLength <= 128);
  FUZZ_CHECK(p.maxAutoLockMinutes <= 1440);
}

}  // namespace

TARNWELL_FUZZ_ENTRY {
  using namespace tarnwell;
  const std::string_view body = fuzz::as_text(data, size);

  auto pull = read_record<PullResponse>(body);
  if (pull) {
    for (const WirePulledItem& item : pull->items) (void)item.id.size();
  } else {
    FUZZ_CHECK(!pull.error().message().empty());
  }
  auto push = read_record<PushResponse>(body);
  if (!push) FUZZ_CHECK(!push.error().message().empty());

  read_as<LoginData>(body);
  read_as<TokenPair>(body);
  read_as<RecoveryClaim>(body);
  read_as<SsoAvailability>(body);
  read_as<SsoSession>(body);
  read_as<WireDevice>(body);
  read_as<std::vector<WireDevice>>(body);
  read_as<std::vector<WireFolderMember>>(body);
  read_as<std::vector<WireTenantMember>>(body);
  if (auto me = read_record<MeData>(body)) check_policies(me->policies);
  if (auto resp = read_record<Resp>(body)) check_policies(resp->policies);
  if (auto any = read_record<nlohmann::json>(body)) check_policies(*any);

  if (auto methods = read_record<std::vector<WireUnlockMethod>>(body)) {
    const std::string stored = unlock_methods_json(*methods);
    auto again = read_record<std::vector<WireUnlockMethod>>(stored);
    FUZZ_CHECK(again.ok() && *again == *methods);
  }
  return 0;
}
