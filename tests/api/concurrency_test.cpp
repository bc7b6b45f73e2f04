// One ApiClient used by several threads at once while its token is replaced.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "core/api/client.h"
#include "tests/api/capture_server.h"

namespace tarnwell {
namespace {

using testing::CapturedRequest;
using testing::CaptureServer;

// Four threads each send six get_me calls while the main thread replaces the token 50 times. Every
// request must succeed and carry one whole value from "Bearer token-0" to "Bearer token-50", never
// a mix of two, and the client must end holding the last token set.
TEST(SharedClient, ParallelRequestsEachCarryAWholeToken) {
  CaptureServer server([](const CapturedRequest&) { return CaptureServer::reply(200, R"({"userId":"u","email":"e"})"); });
  ApiClient api(server.base());
  api.set_token("token-0");
  constexpr int kThreads = 4;
  constexpr int kRequests = 6;
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&api, &failures] {
      for (int i = 0; i < kRequests; ++i) {
        if (!api.get_me().ok()) ++failures;
      }
    });
  }
  for (int i = 1; i <= 50; ++i) api.set_token("token-" + std::to_string(i));
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(failures.load(), 0);
  std::set<std::string> allowed;
  for (int i = 0; i <= 50; ++i) allowed.insert("Bearer token-" + std::to_string(i));
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), static_cast<std::size_t>(kThreads * kRequests));
  // A torn header falls outside the 51 allowed values, and value_or("") turns a missing header
  // into a miss as well.
  for (const CapturedRequest& r : requests) EXPECT_TRUE(allowed.count(r.header("authorization").value_or("")) == 1);
  EXPECT_EQ(api.token(), "token-50");
}

}  // namespace
}  // namespace tarnwell
