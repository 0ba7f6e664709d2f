/*
 * Changes player and progress records in place so that their lists and numbers fit the tables and
 * constants. Pad lengthens lists that are too short, and Confine replaces a number outside its
 * range and logs it. Each Repair function handles one record, and pads a list before it goes
 * through the entries by index.
 */
#include "data/saves/record_repair.h"

#include <algorithm>

#include "data/records/game_data.h"
#include "data/records/player_data.h"
#include "data/tables/tables.h"
#include "engine/core/log.h"

namespace ember {
namespace {

struct Bounds {
  int first;
  int last;
};

// Both bounds are included. A number outside them is not moved to the nearer end but replaced by
// `fresh`: with {1, 5} and a fresh 1, 9 becomes 1 and not 5.
template <class T>
void Confine(std::string_view what, T& index, Bounds bounds, T fresh) {
  const int number = static_cast<int>(index);
  if (number >= bounds.first && number <= bounds.last) return;
  LogFailure("The saved {} {} does not exist; using {}", what, number, static_cast<int>(fresh));
  index = fresh;
}

// This only lengthens: new entries are value-initialised, and entries beyond `length` are kept.
template <class List>
void Pad(List& list, std::size_t length) {
  if (list.size() < length) list.resize(length);
}

void RepairShips(PlayerData& player) {
  // The ships are filled in on the first frame, and a game can end before that.
  if (player.PlayerClass.empty() && player.PlayerAircraftLevels.empty()) return;

  // The first ship starts at level 1, and Pad then gives the others 0.
  if (player.PlayerAircraftLevels.empty()) player.PlayerAircraftLevels = {1};
  Pad(player.PlayerClass, kShipCount);
  Pad(player.PlayerAircraftLevels, kShipCount);
  Pad(player.AirPlanePiece, kShipCount);
  Confine("ship", player.PlayerIDUsed, {1, kShipCount}, 1);
  for (CharacterClass& shipClass : player.PlayerClass) {
    Confine("ship class", shipClass, {0, kShipClassCount - 1}, CharacterClass::D);
  }
}

void RepairEquipment(PlayerData& player) {
  for (std::vector<EquipData>* owned : {&player.EquipWeapon, &player.EquipAmor}) {
    for (EquipData& piece : *owned) Confine("equipment id", piece.id, {1, kEquipKindCount}, 1);
  }
  for (int slot = 0; slot < kEquipSlotCount; ++slot) {
    const int owned = (slot < kWeaponSlotCount ? player.EquipWeapon : player.EquipAmor).size();
    // With nothing owned the last index is -1, so no index from 0 up passes.
    Confine("fitted piece", player.EquipUsed[slot], {kEmptyEquipSlot, owned - 1}, kEmptyEquipSlot);
  }
}

void RepairMissionSteps(GameData& progress, const ListQuestInfo& achievements) {
  constexpr int kAllClaimed = -1;
  for (std::size_t i = 0; i < achievements.listQuestInfo.size(); ++i) {
    // Steps are parted by slashes: 10/20/30 has two, so its steps run from 0 to 2.
    const int lastStep = std::ranges::count(achievements.listQuestInfo[i].target_add, '/');
    Confine("achievement step", progress.AchieventMission[i].levelMission, {kAllClaimed, lastStep},
            0);
  }
  // An endless mission that is finished stands beyond its last step.
  for (Mission& mission : progress.EndLessMission) {
    Confine("endless mission step", mission.levelMission, {0, std::numeric_limits<int>::max()}, 0);
  }
}

}  // namespace

void Repair(PlayerData& player) {
  RepairShips(player);
  RepairEquipment(player);
  for (int& drone : player.currentDrone) Confine("drone", drone, {0, kDroneCount}, 0);
}

void Repair(GameData& progress, const ListQuestInfo& dailyQuests,
            const ListQuestInfo& achievements) {
  Pad(progress.DailyMission, dailyQuests.listQuestInfo.size());
  // RepairMissionSteps indexes this list by the rows of the table, so the padding has to come
  // first.
  Pad(progress.AchieventMission, achievements.listQuestInfo.size());
  RepairMissionSteps(progress, achievements);
  Confine("level", progress.CurrentLevel, {1, kStarGridRows}, 1);
  Confine("card", progress.CardIndex, {0, kTechnologyCount}, 0);
  Confine("gift day", progress.numberOfDaily, {-1, kDailyGiftCount - 1}, -1);
}

}  // namespace ember
