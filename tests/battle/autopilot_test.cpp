#include <fmt/format.h>
#include <gtest/gtest.h>

#include "pilot/script.h"

namespace ember {
namespace {

// The third level fights back: left alone the ship is shot down, yet a player who dodges wins it.
// The opening takes 5.5 s before anyone fires.
Problem PlayLevelThree(std::string_view flight) {
  pilot::Driver driver({.seed = 3, .date = DateTime::FromDate(2027, 3, 5)});
  return pilot::Play(driver, fmt::format("battle campaign 3 easy\n{}", flight));
}

TEST(AutopilotTest, AnIdleShipFallsWhereOneThatDodgesWins) {
  EXPECT_EQ(PlayLevelThree("wait 6\n"
                           "until state != IsPlaying 300\n"
                           "expect state == Lose"),
            std::nullopt);
  EXPECT_EQ(PlayLevelThree("fly 300\n"
                           "expect state == Win\n"
                           "expect hull > 0.5"),
            std::nullopt);
}

}  // namespace
}  // namespace ember
