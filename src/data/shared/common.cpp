/*
 * Grants rewards to the player's record and works out a ship's numbers from the level tables.
 * Reward finds the counter that an entry belongs to, changes it and saves; RandomEquip instead
 * adds a new piece to one of two equipment lists. Both take numbers out of entry names through
 * NumberInName, so a name is part of an entry's data and not just a label.
 */
#include "data/shared/common.h"

#include <span>

#include "data/saves/data_controller.h"
#include "data/shared/numeric_characters.h"
#include "data/state/notifications.h"
#include "data/tables/level_data_controller.h"
#include "engine/core/random.h"
#include "engine/render/text_layout.h"

namespace ember::Common {
namespace {

// Names count from 1 and the list from 0, so a name ending in 3 means stock[2]. A missing number
// reads as 0 and fails the range check, as does one beyond the list.
int* EntryNamedBy(const RewardInfo& item, std::span<int> stock) {
  const int number = NumberInName(item.name).value_or(0);
  return number >= 1 && number <= std::ssize(stock) ? &stock[number - 1] : nullptr;
}

// Where the player keeps what the entry grants; null if nowhere.
int* StockFor(const RewardInfo& item, PlayerData& player) {
  switch (item.id) {
    case RewardKind::Gold:
      return &player.TotalCoin;
    case RewardKind::Gems:
      return &player.TotalDiamond;
    case RewardKind::Energy:
      return &player.TotalEnergy;
    case RewardKind::ShipPieces:
      return EntryNamedBy(item, player.AirPlanePiece);
    case RewardKind::DronePieces:
      return &player.DronePiece;
    case RewardKind::PowerUpItem:
      return EntryNamedBy(item, player.SpecialItems);
    default:
      return nullptr;
  }
}

bool NeedsNumber(RewardKind kind) {
  return kind == RewardKind::ShipPieces || kind == RewardKind::PowerUpItem;
}

bool IsCurrency(RewardKind kind) {
  return kind == RewardKind::Gold || kind == RewardKind::Gems || kind == RewardKind::Energy;
}

void ReportUnusableName(const RewardInfo& item) {
  LogFailure("The reward \"{}\" has no usable number in its name", item.name);
}

}  // namespace

void Reward(RewardInfo item, bool isInGame) {
  DataController& saves = *DataController::Instance;
  int* stock = StockFor(item, saves.Player);
  // A null stock has two meanings: a kind that has no counter, which goes on, and a name without a
  // usable number, which stops here before anything is announced or saved.
  if (!stock && NeedsNumber(item.id)) return ReportUnusableName(item);

  // A negative number is a payment and is not announced as a gain.
  if (item.number > 0) DataController::Expose(item);
  if (stock) AddClamped(*stock, item.number);
  if (stock || item.id == RewardKind::Equipment) saves.SaveLocal();
  if (IsCurrency(item.id) && !isInGame) DataController::SetInfoUser();
}

std::optional<DrawnEquip> RandomEquip(const RewardInfo& equipReward) {
  const int equipClass = NumberInName(equipReward.name).value_or(0);
  // Checked before the draw, so a bad name leaves the equipment lists as they were.
  if (equipClass < 1) {
    ReportUnusableName(equipReward);
    return std::nullopt;
  }

  DataController& saves = *DataController::Instance;
  const bool isArmour = GameRandom().Range(0, 2) == 1;
  const EquipData piece{
      .id = GameRandom().Range(1, kEquipKindCount + 1), .level = 1, .classEquip = equipClass};
  (isArmour ? saves.Player.EquipAmor : saves.Player.EquipWeapon).push_back(piece);
  DataController::ExposeEquip(piece, isArmour ? kArmourKind : kWeaponKind);
  Log("receive A : {}===={}", piece.id, piece.classEquip);
  saves.SaveLocal();
  return DrawnEquip{piece, isArmour};
}

std::array<std::string, 2> SplitNumberAndLetters(std::string_view text) {
  std::string letters, digits;
  while (!text.empty()) {
    // TakeCharacter shortens `rest` by one character, which may be several bytes, and the
    // difference in size says how many to copy. Digits from separate places are joined: "a1b2"
    // gives {"ab", "12"}.
    std::string_view rest = text;
    const char32_t character = TakeCharacter(rest);
    (IsNumericCharacter(character) ? digits : letters) += text.substr(0, text.size() - rest.size());
    text = rest;
  }
  return {letters, digits};
}

std::optional<int> NumberInName(std::string_view name) {
  int number = 0;
  if (!FieldRef(number).FromText(SplitNumberAndLetters(name)[1])) return std::nullopt;
  return number;
}

// `number` and `classChar` index the tables unchecked, so both must be in range. Level 1 gives the
// base numbers, and level 5 adds four times the growth per level. The result is a copy, and the
// tables stay unchanged.
BaseCharacterData CharacterData(int number, int level, CharacterClass classChar) {
  const ListCharacterBaseData& classes = LevelDataController::Instance->lsCharacters[number];
  BaseCharacterData ship = classes.listCharacterStarts[static_cast<int>(classChar)];
  // Widened before the subtraction, so that no level can overflow it.
  const std::int64_t levelsGained = std::int64_t{level} - 1;
  ship.ID = 0;
  AddClamped(ship.Atk_Base, ship.Atk_Lvlup * levelsGained);
  AddClamped(ship.HP_Base, ship.HP_Lvlup * levelsGained);
  return ship;
}

}  // namespace ember::Common
