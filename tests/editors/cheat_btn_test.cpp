/*
 * Proves that the gem button exists only once DeveloperMode is set, and that its first five taps
 * pay nothing while the sixth pays 120000.
 */
#include "editors/cheat_btn.h"

#include "engine/core/world.h"
#include "support/game_test.h"

namespace ember {
namespace {

using CheatBtnTest = GameTest;

TEST_F(CheatBtnTest, OnlyADeveloperHasItAndTheSixthTapPays) {
  EXPECT_EQ(World::Get().FindComponent<CheatBtn>(), nullptr);
  PLAY("set Settings.DeveloperMode 1\n restart\n hub\n set Player.TotalDiamond 0");
  for (int tap = 1; tap <= 6; ++tap) PLAY("expect Player.TotalDiamond == 0\n tap Developer gems");
  PLAY("expect Player.TotalDiamond == 120000");
}

}  // namespace
}  // namespace ember
