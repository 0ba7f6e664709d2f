// What the screens and the battle all do to the player's record and their images: grant rewards,
// work out a ship's numbers, show an icon, move a bar.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/character_data.h"
#include "data/records/player_data.h"
#include "data/records/reward_info.h"
#include "engine/core/log.h"
#include "engine/storage/json.h"

namespace ember {

class Image;

namespace Common {

// Grants an entry, or takes it if its number is negative, and saves. Whether the player can pay is
// for the caller to check. Equipment is not granted here: see RandomEquip. An entry whose name
// lacks the number that its kind needs is logged and changes nothing.
void Reward(RewardInfo item, bool isInGame);

struct DrawnEquip {
  EquipData piece;
  bool isArmour = false;
};

// Grants a random weapon or armour of the class that the entry's name holds, and saves.
std::optional<DrawnEquip> RandomEquip(const RewardInfo& equipReward);

// "EBox_3" gives {"EBox_", "3"}.
std::array<std::string, 2> SplitNumberAndLetters(std::string_view text);
// Those digits as a number; nothing if there are none, or too many.
std::optional<int> NumberInName(std::string_view name);

// A ship's numbers at a level. `number` is the ship's index, from 0.
BaseCharacterData CharacterData(int number, int level, CharacterClass classChar);

// A test flight of the map editor leaves the picture as it is.
void SetIconImageReward(Image& image, std::string_view spriteName, bool nativeSize);

// Moves the image's fill evenly to `endValue`. It takes half of `duration`, and less with the
// cooldown technology.
void LoadImageBar(Image& image, float endValue, float duration);

// Parses a JSON text. If it is malformed, logs why and gives nothing.
template <class Record>
std::optional<Record> LoadFile(std::string_view text) {
  Record record;
  const Problem problem = ReadJson(text, record);
  if (!problem) return record;
  LogFailure("Cannot read a {}: {}", Record::kFieldNames.type, *problem);
  return std::nullopt;
}

}  // namespace Common
}  // namespace ember
