// What the player owns: currencies, ships, drones, equipment, technologies and the account. Change
// it in place, then call DataController::SaveLocal. The field list is the layout of the save file.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/records/character_data.h"
#include "engine/storage/fields.h"
#include "services/protocol/duel_result.h"

namespace ember {

// The power-ups that can be stocked and taken into a battle.
EMBER_ENUM(ItemType, Life, UpPower, Reward, Rocket, Shield);

inline constexpr int kItemTypeCount = 5;
inline constexpr int kDroneCount = 8;
inline constexpr int kTechnologyCount = 8;
inline constexpr int kEquipKindCount = 15;
inline constexpr int kEquipSlotCount = 4;
inline constexpr int kWeaponSlotCount = 2;  // the first slots; the others hold armour
inline constexpr int kEmptyEquipSlot = -1;

// Indices into Tech_Level and Tech_Player.
namespace tech {
enum : int { kGold, kBossDamage, kCooldown, kHitPoints, kAttack, kShield, kFireRate, kHealing };
}  // namespace tech

// One owned weapon or piece of armour.
struct EquipData {
  int id = 0;  // 1-15: row id - 1 of its table
  int level = 0;
  int classEquip = 0;  // from 1; each class doubles the table's values

  EMBER_FIELDS(EquipData, id, level, classEquip)
};

// Lists by ship and by drone are indexed by number - 1.
struct PlayerData {
  BaseCharacterData currentAircraft;  // already raised to its level
  int PlayerIDUsed = 0;               // ship number
  std::vector<CharacterClass> PlayerClass;
  std::vector<int> PlayerAircraftLevels;  // 0: not owned
  int TotalCoin = 0;
  int TotalDiamond = 0;
  int TotalEnergy = 0;
  std::vector<EquipData> EquipAmor;
  std::vector<EquipData> EquipWeapon;
  float atkToltal = 0;  // of the fitted equipment
  float hpTotal = 0;
  // For each slot, an index into the owned list of its kind.
  std::array<int, kEquipSlotCount> EquipUsed = {kEmptyEquipSlot, kEmptyEquipSlot, kEmptyEquipSlot,
                                                kEmptyEquipSlot};
  std::vector<int> AirPlanePiece;
  int DronePiece = 0;
  std::array<int, kItemTypeCount> SpecialItems = {};      // in stock, by ItemType
  std::array<int, kItemTypeCount> SpecialItemsUsed = {};  // taken into the next battle
  std::array<int, kShipCount> ShipID = {1};
  std::array<int, kShipCount> NumberOfTryShip = {};
  std::array<int, kDroneCount> ListDrone = {};  // levels; 0: not owned
  std::array<int, 2> currentDrone = {};         // drone numbers, left and right; 0: none
  int HPShip = 0;
  float AtkShip = 0;
  int NumberEquip = 0;
  std::array<int, kTechnologyCount> Tech_Level = {1, 1, 1, 1, 1, 1, 1, 1};
  std::array<int, kTechnologyCount> Tech_Time = {};
  std::string KeyDateTime;
  float KeyCurrentOnlineTime = 0;
  bool isQuitGame = false;
  std::vector<int> listRewarded;
  int CheckNewDayDaily = 0;
  std::array<float, kTechnologyCount> Tech_Player = {};  // bonuses in percent
  std::string UserID;
  int NumberCup = kStartingCups;
  std::string UserName;

  EMBER_FIELDS(PlayerData, currentAircraft, PlayerIDUsed, PlayerClass, PlayerAircraftLevels,
               TotalCoin, TotalDiamond, TotalEnergy, EquipAmor, EquipWeapon, atkToltal, hpTotal,
               EquipUsed, AirPlanePiece, DronePiece, SpecialItems, SpecialItemsUsed, ShipID,
               NumberOfTryShip, ListDrone, currentDrone, HPShip, AtkShip, NumberEquip, Tech_Level,
               Tech_Time, KeyDateTime, KeyCurrentOnlineTime, isQuitGame, listRewarded,
               CheckNewDayDaily, Tech_Player, UserID, NumberCup, UserName)
};

// Adds to a currency or a counter, which stops at the limits of its type instead of wrapping.
inline void AddClamped(int& total, std::int64_t amount) {
  using Limits = std::numeric_limits<int>;
  total = std::clamp<std::int64_t>(total + amount, Limits::min(), Limits::max());
}

}  // namespace ember
