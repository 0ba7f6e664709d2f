#include <fmt/format.h>
#include <gtest/gtest.h>

#include "pilot/script.h"

namespace ember {
namespace {

// The third level fights back: left alone the ship is shot down, yet a player who dodges wins it.
// The opening takes 5.5 s before anyone fires.
Problem Play(std::string_view script) {
  pilot::Driver driver({.seed = 3, .date = DateTime::FromDate(2027, 3, 5)});
  return pilot::Play(driver, script);
}

Problem PlayLevelThree(std::string_view flight) {
  return Play(fmt::format("battle campaign 3 easy\n{}", flight));
}

TEST(PlayedBattleTest, AnIdleShipFallsWhereOneThatDodgesWins) {
  EXPECT_EQ(PlayLevelThree("wait 6\n"
                           "until state != IsPlaying 300\n"
                           "expect state == Lose"),
            std::nullopt);
  EXPECT_EQ(PlayLevelThree("fly 300\n"
                           "expect state == Win\n"
                           "expect hull > 0.5"),
            std::nullopt);
}

// With no waves to count, the banner names the boss.
TEST(PlayedBattleTest, ABossBattlesBannerNamesTheBoss) {
  EXPECT_EQ(Play("battle boss 3 easy\n"
                 "wait 2\n"
                 "absent BOSS 3\n"
                 "await 12 BOSS 3"),
            std::nullopt);
}

}  // namespace
}  // namespace ember
