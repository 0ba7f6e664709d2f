// One entry of anything that pays or costs: a level's prize, a quest's reward, a price.
#pragma once

#include <string>

#include "engine/storage/fields.h"

namespace ember {

// Numbered from 0, so gold is 1 and equipment 7 in the tables.
EMBER_ENUM(RewardKind, None, Gold, Gems, Energy, ShipPieces, DronePieces, PowerUpItem, Equipment);

struct RewardInfo {
  RewardKind id = RewardKind::None;
  int number = 0;  // negative for a cost
  // The icon. Its digits also say which ship (1-6), power-up item (1-5) or class of equipment.
  std::string name;

  EMBER_FIELDS(RewardInfo, id, number, name)
};

}  // namespace ember
