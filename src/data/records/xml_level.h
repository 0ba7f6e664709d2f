// One wave of the tile-grid wave editor, kept as an XML document under "Levels/".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/fields.h"

namespace ember {

EMBER_ENUM(MeteorOrigin, Top, Left, Right);

struct XMLUnit {
  std::string SpawnName;
  std::string MovePattern;
  std::string BulletPattern;
  std::string BulletID;
  float FireRate = 0;
  float FireDelay = 0;
  float BulletSpeed = 0;
  float HP = 0;
  int Point = 0;
  float X = 0;  // in the world
  float Y = 0;
  int AxisX = 0;  // on the grid
  int AxisY = 0;
  float MoveDelay = 0;
  float MoveSpeed = 0;
  float MoveDuration = 0;
  int FollowType = 0;
  int SquadState = 0;
  std::string Weapons;  // bullet patterns, separated by commas

  EMBER_FIELDS(Unit, SpawnName, MovePattern, BulletPattern, BulletID, FireRate, FireDelay,
               BulletSpeed, HP, Point, X, Y, AxisX, AxisY, MoveDelay, MoveSpeed, MoveDuration,
               FollowType, SquadState, Weapons)
};

struct XMLLevel {
  // "Levels/Level3-2" for level 3, wave 2.
  static std::string ResourcePath(int level, int wave);

  // Nothing if there is no such resource. A document that does not parse also gives nothing, and is
  // logged; `problem`, if given, receives the same line.
  static std::optional<XMLLevel> LoadFromResources(std::string_view path,
                                                   std::string* problem = nullptr);
  // Creates or replaces the file, which everyone may read: wave files are sources of the game. A
  // failure is logged.
  bool Save(const std::filesystem::path& file) const;

  int Width = 0;
  int Height = 0;
  int Meteor = 0;  // 1: the wave has a meteor shower, which the next five describe
  int Count = 0;
  float MeteorSpeed = 0;
  float Duration = 0;
  float HPBase = 0;
  int Origin = 0;         // a MeteorOrigin
  std::string DropRules;  // "goal-type-item", separated by commas
  std::vector<XMLUnit> Units;

  EMBER_FIELDS(Level, Width, Height, Meteor, Count, MeteorSpeed, Duration, HPBase, Origin,
               DropRules, Units)
};

}  // namespace ember
