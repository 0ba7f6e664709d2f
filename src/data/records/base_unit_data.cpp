/*
 * Converts a unit read from a wave file into the settings that a unit runs on. Most values pass
 * straight through; the bullet is fixed and the weapon list is split into names.
 */
#include "data/records/base_unit_data.h"

#include <sstream>

#include "data/records/xml_level.h"

namespace ember {
namespace {

// Whatever bullet the file names, its units fire this one.
constexpr char kWaveFileBullet[] = "B5";

// Empty entries are dropped but spaces are kept: "a,, b" gives "a" and " b", and an empty text
// gives no names.
std::vector<std::string> SplitWeapons(const std::string& text) {
  std::vector<std::string> names;
  std::istringstream list(text);
  for (std::string name; std::getline(list, name, ',');) {
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

}  // namespace

// The file's HP fills both HP and CurrentHP. UpgradeItemDropRate is not set here, so it keeps its
// default of 0.05. Designated initialisers must follow the order in which the struct declares its
// fields.
BaseUnitData BaseUnitData::From(const XMLUnit& unit) {
  return {.SpawnName = unit.SpawnName,
          .MovePattern = unit.MovePattern,
          .BulletPattern = unit.BulletPattern,
          .BulletID = kWaveFileBullet,
          .FireRate = unit.FireRate,
          .BulletSpeed = unit.BulletSpeed,
          .FireDelay = unit.FireDelay,
          .HP = unit.HP,
          .Point = unit.Point,
          .MoveDelay = unit.MoveDelay,
          .MoveSpeed = unit.MoveSpeed,
          .MoveDuration = unit.MoveDuration,
          .FollowType = unit.FollowType,
          .SquadState = static_cast<ember::SquadState>(unit.SquadState),
          .Weapons = SplitWeapons(unit.Weapons),
          .CurrentHP = unit.HP};
}

}  // namespace ember
