// The settings of one enemy as the battle runs it. The wave spawner assembles them from a level's
// group and the statistics of the kind, and each unit owns a copy.
#pragma once

#include <string>
#include <vector>

#include "data/records/level.h"

namespace ember {

struct BaseEnemyData {
  int ID = 2;  // the kind
  std::string IdSprite;
  int Index = 0;
  int Type = 0;  // the behaviour
  float MoveSpeedPath = 0;
  float MoveSpeedLoop = 0;
  float HP = 0;
  float Dame = 0;
  float FireRate = 0;
  float BulletSpeed = 0;
  int Amor = 0;
  int ShieldTime = 0;
  int Amount = 0;  // units in its group
  int Drop = 0;    // the worth of the gold it leaves
  int Impact = 0;
  int ImpactIndex = 0;
  int DeathType = 0;
  std::string PathType;  // "Path", "PathLoop" or "PathFollow"
  std::string PathName;  // "None": it follows no path
  std::string LoopName;
  float MoveDelay = 0;
  float Timing = 0;  // its own delay within the group
  std::vector<BulletWay> ButtletWay;
  int ButletType = 0;
  float FireDelay = 0;
  float CurrentHP = 0;
  float Column = 0;  // the spawn point in the world
  float row = 0;
};

}  // namespace ember
