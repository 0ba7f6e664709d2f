// The rows of the tuning tables under "Stats/". LevelDataController holds them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/records/character_data.h"
#include "data/records/game_type.h"
#include "data/records/reward_info.h"
#include "engine/storage/fields.h"

namespace ember {

inline constexpr int kBossCount = 8;
inline constexpr int kEnemyKindCount = 11;

// A daily quest, an achievement or an endless mission.
struct QuestInfo {
  int id = 0;
  int type = 0;    // the event that it counts
  int target = 0;  // of a quest with a single step
  // How much an endless stage's enemies grow with each wave. Stage n reads row n.
  int index_Atk = 0;
  int index_Hp = 0;
  RewardInfo reward;
  RewardInfo reward1;
  std::string info;
  std::string name;
  // One number for each step, separated by "/": the targets, and the amounts of the two rewards.
  std::string target_add;
  std::string reward_add;
  std::string reward_add1;

  EMBER_FIELDS(QuestInfo, id, type, target, index_Atk, index_Hp, reward, reward1, info, name,
               target_add, reward_add, reward_add1)
};

struct ListQuestInfo {
  std::vector<QuestInfo> listQuestInfo;

  EMBER_FIELDS(ListQuestInfo, listQuestInfo)
};

// One ship, by CharacterClass.
struct ListCharacterBaseData {
  std::vector<BaseCharacterData> listCharacterStarts;

  EMBER_FIELDS(ListCharacterBaseData, listCharacterStarts)
};

// One boss at one difficulty of the boss mode.
struct BossModeConfig {
  std::vector<RewardInfo> Reward;  // for a first win
  int Coin = 0;
  float HpIndex = 0;
  float AttackIndex = 0;
  float MoveSpeedIndex = 0;
  float AttackSpeedIndex = 0;

  EMBER_FIELDS(BossModeConfig, Reward, Coin, HpIndex, AttackIndex, MoveSpeedIndex, AttackSpeedIndex)
};

// One boss, by GameMode.
struct ListBossModeConfig {
  std::vector<BossModeConfig> lsBossConfig;

  EMBER_FIELDS(ListBossModeConfig, lsBossConfig)
};

struct BossBaseInfo {
  int dame = 0;
  int hp = 0;

  EMBER_FIELDS(BossBaseInfo, dame, hp)
};

struct BaseBossConfig {
  BossBaseInfo MainBoss;
  std::vector<BossBaseInfo> BossGun;  // in the order that the boss numbers its guns

  EMBER_FIELDS(BaseBossConfig, MainBoss, BossGun)
};

// What each difficulty multiplies, by GameMode.
struct ModeLevelConfig {
  using Factors = std::array<float, kGameModeCount>;

  Factors x = {};  // the hit points of a campaign boss and its guns
  Factors y = {};  // the damage of those guns
  Factors z = {};  // the gold of a first clear
  Factors n = {};  // its drone pieces
  Factors o = {};  // its ship pieces
  Factors a = {};  // the amount shown for its equipment

  EMBER_FIELDS(ModeLevelConfig, x, y, z, n, o, a)
};

// One kind of background decoration.
struct MapConfig {
  std::string name;
  std::vector<float> info;  // [1] is the pause before the next one; the others place it
  float speed = 0;

  EMBER_FIELDS(MapConfig, name, info, speed)
};

struct ListMapConfig {
  std::vector<MapConfig> MapIndex;

  EMBER_FIELDS(ListMapConfig, MapIndex)
};

struct BackgroundConfig {
  std::vector<ListMapConfig> Maps;

  EMBER_FIELDS(BackgroundConfig, Maps)
};

struct BaseDroneConfig {
  float base_atk = 0;
  float atk_lv_up = 0;
  float base_asp = 0;   // seconds between shots
  float asp_lv_up = 0;  // taken off with each level
  float fire_rate = 0;
  std::string txt_des;
  std::string classDrone;
  std::string name;

  EMBER_FIELDS(BaseDroneConfig, base_atk, atk_lv_up, base_asp, asp_lv_up, fire_rate, txt_des,
               classDrone, name)
};

struct ListBaseDroneConfig {
  std::vector<BaseDroneConfig> ListBaseDrone;

  EMBER_FIELDS(ListBaseDroneConfig, ListBaseDrone)
};

// One kind of weapon or armour, at class 1.
struct Equip {
  int Hp = 0;
  int Atk = 0;
  int Asp = 0;
  float Cooldown = 0;
  float Skilldam = 0;
  int HpRegen = 0;
  float Reward = 0;
  std::string name;

  EMBER_FIELDS(Equip, Hp, Atk, Asp, Cooldown, Skilldam, HpRegen, Reward, name)
};

struct ListEquipWeapon {
  std::vector<Equip> listEquipW;

  EMBER_FIELDS(ListEquipWeapon, listEquipW)
};

struct ListEquipAmor {
  std::vector<Equip> listEquipA;

  EMBER_FIELDS(ListEquipAmor, listEquipA)
};

// One kind of enemy: a resource of the folder "Stats/Enemy".
struct ListEnemyStats {
  int Type = 0;           // the behaviour
  float HP = 0;           // at level 0
  float HPPercent = 0;    // added with each level; not a percentage
  float DamePercent = 0;  // likewise
  float Dame = 0;
  int Drop = 0;  // the worth of the gold it leaves
  int Impact = 0;
  int DeathType = 0;

  EMBER_FIELDS(ListEnemyStats, Type, HP, HPPercent, DamePercent, Dame, Drop, Impact, DeathType)
};

}  // namespace ember
