// One playable stage, as the map editor writes it and the battle plays it: waves of enemy groups,
// the boss that may close it, and what a first clear pays. Stored as JSON under "Map/" and
// "EndLess/".
#pragma once

#include <string>
#include <vector>

#include "data/records/game_type.h"
#include "data/records/reward_info.h"
#include "engine/storage/fields.h"

namespace ember {

// One weighted bullet pattern of a unit.
struct BulletWay {
  int id = 0;  // the pattern's number, from 1
  int percent = 0;
  float timeDelayAfter = 0;

  EMBER_FIELDS(BulletWay, id, percent, timeDelayAfter)
};

// A group of identical units.
struct EnemyTypes {
  int ID = 0;  // the kind: 1-11 enemies, 12-19 bosses
  std::string IdSprite;
  std::string Type;      // "Path", "PathLoop" or "PathFollow"
  std::string PathName;  // in "MovePatterns/"
  std::string LoopName;  // in "MoveLoopPatterns/"
  float MoveSpeedPath = 0;
  float MoveSpeedLoop = 0;
  int Amount = 0;
  float MoveDelay = 0;
  float Timing = 0;  // seconds between one unit and the next
  float column = 0;  // the spawn point in the world
  float row = 0;
  std::vector<ember::BulletWay> BulletWay;
  int ButletType = 0;
  float FireDelay = 0;
  float FireRate = 0;
  int ShieldTime = 0;
  float BulletSpeed = 0;

  EMBER_FIELDS(EnemyTypes, ID, IdSprite, Type, PathName, LoopName, MoveSpeedPath, MoveSpeedLoop,
               Amount, MoveDelay, Timing, column, row, BulletWay, ButletType, FireDelay, FireRate,
               ShieldTime, BulletSpeed)
};

// Groups that spawn together. The next wave starts when all their units are gone.
struct Wave {
  std::vector<EnemyTypes> enemies;

  EMBER_FIELDS(Wave, enemies)
};

struct Level {
  GameType Type = GameType::Endless;  // what it was authored for; only the test flight reads it
  std::vector<RewardInfo> Reward;     // for a first clear
  int Coin = 1;
  float HpIndex = 1;
  float AttackIndex = 1;
  float MoveSpeedIndex = 1;
  float AttackSpeedIndex = 1;
  float TimeSpawn = 4;
  int Wave = 0;  // the editor's count; readers count `waves`
  std::vector<ember::Wave> waves;
  int Boss = 3;      // 1-8
  int WaveBoss = 0;  // 1: the boss follows the last wave
  // Where the boss enters, and the loop it then flies.
  float column_b = 0;
  float row_b = 0;
  std::string LoopName_b;
  float speedBoss = 0;

  bool EndsWithBoss() const { return WaveBoss == 1; }

  EMBER_FIELDS(Level, Type, Reward, Coin, HpIndex, AttackIndex, MoveSpeedIndex, AttackSpeedIndex,
               TimeSpawn, Wave, waves, Boss, WaveBoss, column_b, row_b, LoopName_b, speedBoss)
};

}  // namespace ember
