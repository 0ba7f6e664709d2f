// The campaign can be won and can be lost, and no battle goes on for ever.

#include "career/career.h"

#include <fmt/format.h>

#include "data/saves/data_controller.h"
#include "data/tables/tables.h"
#include "support/game_test.h"

namespace ember::pilot {
namespace {

// Whatever a battle asks for and cannot find is reported, so a sound one is silent.
class LongCampaign : public GameTest {
 protected:
  void SetUp() override { testing::internal::CaptureStderr(); }
  void TearDown() override { EXPECT_EQ(testing::internal::GetCapturedStderr(), ""); }

  // Strong enough to see the end of nearly everything.
  Sortie PlayAsVeteran(std::string_view battle) {
    PlayerData& player = DataController::Instance->Player;
    player.PlayerAircraftLevels.front() = 70;
    player.PlayerClass.front() = CharacterClass::A;
    player.atkToltal = 200;
    player.hpTotal = 100000;
    MustPlay(driver, fmt::format("battle {}", battle));
    return PlayBattle(driver);
  }
};

TEST_F(LongCampaign, ACareerClearsEveryLevelAtAGoodPace) {
  const std::vector<CareerStep> steps = PlayCareer(driver);
  fmt::print("{}", CareerTable(steps));
  ASSERT_EQ(steps.size(), 80);
  EXPECT_TRUE(steps.back().last.Won());
  EXPECT_EQ(steps.front().last.stars, 3);
  for (const CareerStep& step : steps) {
    // The autopilot wastes no time: a person takes longer.
    EXPECT_GT(step.last.seconds, 50) << "level " << step.level;
    EXPECT_LT(step.last.seconds, 180) << "level " << step.level;
  }
}

TEST_F(LongCampaign, AShipThatIsNeverUpgradedFailsBeforeLevel30) {
  const CareerStep end = PlayCareer(driver, {.upgrades = false}).back();
  EXPECT_TRUE(end.last.Lost());
  EXPECT_LT(end.level, 30);
}

TEST_F(LongCampaign, AShipThatNeverMovesFailsBeforeLevel10) {
  const CareerStep end = PlayCareer(driver, {.hands = Hands::Off}).back();
  EXPECT_TRUE(end.last.Lost());
  EXPECT_LT(end.level, 10);
}

TEST_F(LongCampaign, EveryBossComesToAResultOnEveryDifficulty) {
  for (int boss = 1; boss <= kBossCount; ++boss) {
    for (const char* mode : {"easy", "hard", "hell"}) {
      const Sortie sortie = PlayAsVeteran(fmt::format("boss {} {}", boss, mode));
      EXPECT_TRUE(sortie.Won() || sortie.Lost()) << "boss " << boss << " on " << mode;
      // Hard, but not a siege: even Hell is over in not much more than four minutes.
      EXPECT_LT(sortie.bossSeconds, 270) << "boss " << boss << " on " << mode;
    }
  }
}

TEST_F(LongCampaign, EveryEndlessStageComesToAResult) {
  for (int stage = 1; stage <= 5; ++stage) {
    const Sortie sortie = PlayAsVeteran(fmt::format("endless {} easy", stage));
    EXPECT_TRUE(sortie.Won() || sortie.Lost()) << "stage " << stage;
  }
}

}  // namespace
}  // namespace ember::pilot
