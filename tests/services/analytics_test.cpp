/*
 * Logs events through the running engine's client, then reads the whole file back and compares it
 * as text. Each event is one line of JSON.
 */
#include "services/analytics/analytics.h"

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using testing::EndsWith;
using testing::StartsWith;

class AnalyticsTest : public EngineTest {
 protected:
  std::string Stored() { return ReadFile(home.Path() / AnalyticsClient::kFileName).value(); }
};

TEST_F(AnalyticsTest, WritesOneLineForEachEvent) {
  Analytics().LogEvent(AnalyticsClient::kLoginEvent);
  Restart();
  Analytics().SetUserProperty("current_level", "7");
  Analytics().LogEvent("upgrade", {{"level", 7}, {"ally", "two\nlines"}});
  // The line break inside "two\nlines" is stored escaped, so only the two line ends count: one
  // event from before the restart and one from after it.
  EXPECT_EQ(std::ranges::count(Stored(), '\n'), 2);
  EXPECT_THAT(Stored(),
              EndsWith(R"("event":"upgrade","parameters":{"level":7,"ally":"two\nlines"},)"
                       R"("user":{"current_level":"7"}})"
                       "\n"));
}

TEST_F(AnalyticsTest, DropsWholeOldEventsToStayWithinItsSize) {
  // With a name of 1000 characters each, the events add up to more than 600,000 bytes.
  for (int i = 1; i <= 600; ++i) Analytics().LogEvent(std::string(1000, 'x'), {{"n", i}});
  EXPECT_LE(Stored().size(), AnalyticsClient::kMaxFileBytes);
  // The file must still begin with the start of an event, not with the rest of one cut in half.
  EXPECT_THAT(Stored(), StartsWith(R"({"time":)"));
  EXPECT_THAT(Stored(), testing::HasSubstr(R"({"n":500})"));
  EXPECT_THAT(Stored(), testing::HasSubstr(R"({"n":600})"));
}

}  // namespace
}  // namespace ember
