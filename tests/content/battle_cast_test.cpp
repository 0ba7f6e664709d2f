// Who a battle brings, worked out from its kind and its level before it starts.

#include <gmock/gmock.h>

#include "battle/enemies/base_enemy.h"
#include "content/scenes/battle/cast.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using namespace enemy_id;

Wave WaveOf(std::vector<std::pair<int, std::string>> groups) {
  Wave wave;
  for (auto& [id, sprite] : groups) wave.enemies.push_back({.ID = id, .IdSprite = sprite});
  return wave;
}

TEST(BattleCast, NamesTheKindsAndBossesThatTheBattleBrings) {
  Level level;
  level.waves = {WaveOf({{kDart, "1-2"}, {kTurret, "4-3"}}),
                 WaveOf({{kDart, "1-2"}, {kTurret, "3-2"}})};
  level.WaveBoss = 1;
  level.Boss = 5;
  const BattleCast campaign = CastOf(GameType::Campaign, 2, level);
  EXPECT_THAT(campaign.enemyAtlases, ElementsAre("enemy1", "enemy4"));
  EXPECT_THAT(campaign.liveries, ElementsAre("1-2", "4-3", "3-2"));
  EXPECT_THAT(campaign.bosses, ElementsAre(5));

  // A boss fight flies no waves, whatever level was chosen before it.
  const BattleCast boss = CastOf(GameType::Boss, 3, level);
  EXPECT_THAT(boss.enemyAtlases, IsEmpty());
  EXPECT_THAT(boss.bosses, ElementsAre(3));

  level.WaveBoss = 0;
  EXPECT_THAT(CastOf(GameType::Campaign, 2, level).bosses, IsEmpty());
  EXPECT_THAT(CastOf(GameType::Try, 2, level).enemyAtlases, ElementsAre("enemy1", "enemy4"));

  // In endless mode a wave that a boss leads brings that boss alone.
  const int second = kFirstBoss + 1;
  level.waves = {WaveOf({{second, ""}}), WaveOf({{kGunship, "2-1"}}), WaveOf({{second, ""}}),
                 WaveOf({{kFirstBoss + 7, ""}, {kFortress, "11-1"}}), WaveOf({})};
  const BattleCast endless = CastOf(GameType::Endless, 1, level);
  EXPECT_THAT(endless.enemyAtlases, ElementsAre("enemy2"));
  EXPECT_THAT(endless.liveries, ElementsAre("2-1"));
  EXPECT_THAT(endless.bosses, ElementsAre(2, 8));
}

}  // namespace
}  // namespace ember
