// A ship's numbers in one class: a row of its table, or that row raised to the ship's level.
#pragma once

#include <string>

#include "engine/storage/fields.h"

namespace ember {

// The stages of a ship's evolution, lowest first.
EMBER_ENUM(CharacterClass, D, C, B, A);

inline constexpr int kShipCount = 6;
inline constexpr int kShipClassCount = 4;

struct BaseCharacterData {
  int ID = 0;
  std::string Class;  // the class letter
  std::string Name;   // also the name of its icon
  int HP_Base = 0;
  int HP_Lvlup = 0;
  int Atk_Base = 0;
  int Atk_Lvlup = 0;
  float FireRate = 0;     // seconds between volleys
  float DamePercent = 0;  // multiplies the bullets' damage
  float Atk_Speed = 0;    // of the bullets
  DynamicArray<int> Skill;

  EMBER_FIELDS(BaseCharacterData, ID, Class, Name, HP_Base, HP_Lvlup, Atk_Base, Atk_Lvlup, FireRate,
               DamePercent, Atk_Speed, Skill)
};

}  // namespace ember
