/*
 * Works out which pictures and bosses a battle needs by walking the level's waves under the same
 * rules by which GameController flies them. Ordinary groups give atlases and liveries; bosses come
 * from the waves in endless mode, and otherwise from the boss fight's number or the campaign
 * level's end.
 */
#include "content/scenes/battle/cast.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/enemies/base_enemy.h"
#include "data/tables/tables.h"

namespace ember {
namespace {

void AddOnce(std::vector<std::string>& list, std::string item) {
  if (!item.empty() && std::ranges::find(list, item) == list.end()) list.push_back(std::move(item));
}

// The waves are flown in these; a boss fight has only its boss.
bool FliesWaves(GameType type) {
  return type == GameType::Campaign || type == GameType::Try || type == GameType::Endless;
}

// In endless mode a wave that a boss leads is that boss alone.
int BossLeading(const Wave& wave) {
  if (wave.enemies.empty()) return 0;
  // The first boss id gives 1 and the next gives 2; an ordinary enemy falls below 1 and counts as
  // no boss.
  const int boss = wave.enemies.front().ID - enemy_id::kFirstBoss + 1;
  return boss >= 1 && boss <= kBossCount ? boss : 0;
}

}  // namespace

// Kind 7 gives "enemy7", without the leading zero that the enemy templates' names have.
std::string EnemyAtlas(int kind) { return fmt::format("enemy{}", kind); }

BattleCast CastOf(GameType type, int bossNumber, const Level& played) {
  BattleCast cast;
  if (FliesWaves(type)) {
    for (const Wave& wave : played.waves) {
      if (const int boss = BossLeading(wave); type == GameType::Endless && boss != 0) {
        if (std::ranges::find(cast.bosses, boss) == cast.bosses.end()) cast.bosses.push_back(boss);
        // The wave's other groups are never spawned, so their pictures are not wanted.
        continue;
      }
      for (const EnemyTypes& group : wave.enemies) {
        if (group.ID < 1 || group.ID >= enemy_id::kFirstBoss) continue;
        AddOnce(cast.enemyAtlases, EnemyAtlas(group.ID));
        AddOnce(cast.liveries, group.IdSprite);
      }
    }
  }
  if (type == GameType::Boss) cast.bosses = {bossNumber};
  if (type == GameType::Campaign && played.EndsWithBoss()) cast.bosses = {played.Boss};
  return cast;
}

}  // namespace ember
