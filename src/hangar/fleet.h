// The player's ships and equipment, as the hangar works them out from the records and the tables.
// A `ship` is an index from 0.
#pragma once

#include <string>
#include <vector>

#include "data/records/player_data.h"

namespace ember {

class Skeleton;

// The highest level that a ship of that class can reach.
int LevelCap(CharacterClass shipClass);
// The pieces that a ship needs to leave that class; 0 for the last.
int PiecesToEvolve(CharacterClass shipClass);
// The last class stays as it is.
CharacterClass NextClass(CharacterClass shipClass);

// 0 while the player does not own it.
int& ShipLevel(int ship);
std::string ShipName(int ship);
// The ship's numbers at its present level and class.
BaseCharacterData ShipRecord(int ship);
void DressShip(Skeleton& view, int ship, CharacterClass shipClass);

struct Strength {
  float attack = 0;
  int hitPoints = 0;
};

// The most that any ship can reach, which is what the bars measure against.
Strength BestShipStrength();

constexpr bool IsWeaponSlot(int slot) { return slot < kWeaponSlotCount; }
// The weapons or the armours, whichever the slot takes.
const std::vector<EquipData>& OwnedFor(int slot);
// Each class doubles the table's values; the level does not count.
Strength StrengthOf(const EquipData& piece, int slot);
std::string IconOf(const EquipData& piece, int slot);

}  // namespace ember
