// The settings of the player's ship, and of the units that the wave editor places.
#pragma once

#include <string>
#include <vector>

#include "engine/storage/fields.h"

namespace ember {

struct XMLUnit;

EMBER_ENUM(SquadState, Out, In, OutIn);

struct BaseUnitData {
  // The settings of a unit of a wave file, at full health.
  static BaseUnitData From(const XMLUnit& unit);

  std::string SpawnName;  // its template
  std::string MovePattern;
  std::string BulletPattern;
  std::string BulletID;
  float FireRate = 0;
  float BulletSpeed = 0;
  float FireDelay = 0;
  float HP = 0;
  int Point = 0;
  float MoveDelay = 0;
  float MoveSpeed = 0;
  float MoveDuration = 0;
  int FollowType = 0;
  ember::SquadState SquadState = ember::SquadState::Out;
  std::vector<std::string> Weapons;  // bullet patterns
  float UpgradeItemDropRate = 0.05f;
  float CurrentHP = 0;
};

}  // namespace ember
