/*
 * Works out ship and equipment numbers on demand from the player's record and the loaded tables,
 * and keeps no state of its own. The functions read the singletons directly, so those must exist
 * before a call. ShipLevel and OwnedFor hand out references into the live record, while the others
 * return fresh values. Nothing here saves: a caller that writes through ShipLevel must do so
 * itself.
 */
#include "hangar/fleet.h"

#include <fmt/format.h>

#include "data/saves/data_controller.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "data/state/notifications.h"
#include "data/tables/level_data_controller.h"
#include "engine/motion/skeleton.h"

namespace ember {
namespace {

// Indexed by the class's enum value, so the order must follow the enum. A class added without a
// cap here would get 0.
constexpr int kLevelCaps[kShipClassCount] = {40, 50, 60, 70};
// Far beyond any class that can be won. It keeps a damaged save from overflowing the totals.
constexpr int kMostDoublings = 16;

}  // namespace

int LevelCap(CharacterClass shipClass) { return kLevelCaps[static_cast<int>(shipClass)]; }

int PiecesToEvolve(CharacterClass shipClass) {
  // The last class has no next one. Callers must test for this 0 before dividing by it.
  if (shipClass == CharacterClass::A) return 0;
  return Global::Instance->listAirPlaneMax[static_cast<int>(shipClass)];
}

CharacterClass NextClass(CharacterClass shipClass) {
  if (shipClass == CharacterClass::A) return shipClass;
  return static_cast<CharacterClass>(static_cast<int>(shipClass) + 1);
}

// Writing through the reference changes the record at once, but not the save.
int& ShipLevel(int ship) { return DataController::Instance->Player.PlayerAircraftLevels[ship]; }

std::string ShipName(int ship) {
  // Text keys count ships from 1: ship 0 reads "character1_name".
  return Global::Instance->currentLanguage.Text(fmt::format("character{}_name", ship + 1));
}

BaseCharacterData ShipRecord(int ship) {
  const PlayerData& player = DataController::Instance->Player;
  return Common::CharacterData(ship, player.PlayerAircraftLevels[ship], player.PlayerClass[ship]);
}

void DressShip(Skeleton& view, int ship, CharacterClass shipClass) {
  // Both parts count from 1: ship 2 in the class of value 1 wears skin "3-2".
  view.SetSkin(fmt::format("{}-{}", ship + 1, static_cast<int>(shipClass) + 1));
}

Strength BestShipStrength() {
  Strength best;
  for (int ship = 0; ship < kShipCount; ++ship) {
    const BaseCharacterData peak =
        Common::CharacterData(ship, LevelCap(CharacterClass::A), CharacterClass::A);
    // The two maxima are taken separately, so they may come from different ships.
    best.attack = std::max<float>(best.attack, peak.Atk_Base);
    best.hitPoints = std::max(best.hitPoints, peak.HP_Base);
  }
  return best;
}

const std::vector<EquipData>& OwnedFor(int slot) {
  const PlayerData& player = DataController::Instance->Player;
  return IsWeaponSlot(slot) ? player.EquipWeapon : player.EquipAmor;
}

Strength StrengthOf(const EquipData& piece, int slot) {
  const LevelDataController& tables = *LevelDataController::Instance;
  // Ids count from 1, so id 1 is row 0.
  const Equip& row = IsWeaponSlot(slot) ? tables.loadedEquipStats.listEquipW[piece.id - 1]
                                        : tables.loadedEquipAmorStats.listEquipA[piece.id - 1];
  // Class 1 gives 1 << 0 = 1 and class 3 gives 1 << 2 = 4. Classes below 1 count as 1, and from
  // class 17 on the factor stays at 65536.
  const int factor = 1 << (std::clamp(piece.classEquip, 1, kMostDoublings + 1) - 1);
  return {static_cast<float>(row.Atk * factor), row.Hp * factor};
}

std::string IconOf(const EquipData& piece, int slot) {
  return fmt::format("{}_{}", IsWeaponSlot(slot) ? kWeaponKind : kArmourKind, piece.id);
}

}  // namespace ember
