// Who comes to a battle, worked out before it starts, so that its scene loads their pictures and
// stocks their templates with it and reads nothing while it is fought.
#pragma once

#include <string>
#include <vector>

#include "data/records/level.h"

namespace ember {

struct BattleCast {
  // The atlases of the enemy kinds that the waves bring, each once and in the order they first
  // come. A kind's atlas holds its four liveries and the guns that it carries.
  std::vector<std::string> enemyAtlases;
  // The sprites that the groups are painted with, each once; usually in their kind's atlas.
  std::vector<std::string> liveries;
  // The numbers of the bosses, from 1.
  std::vector<int> bosses;
};

// The atlas of a kind of enemy, by its id from 1.
std::string EnemyAtlas(int kind);

// `played` is the level whose waves the battle would fly; `bossNumber` is the boss of a boss fight.
BattleCast CastOf(GameType type, int bossNumber, const Level& played);

}  // namespace ember
