// The kinds of battle, and their difficulties.
#pragma once

#include "engine/storage/fields.h"

namespace ember {

// Try is the trial flight of a ship. Multiplayer is never assigned: see Global::isMultiPlayer.
EMBER_ENUM(GameType, Campaign, Boss, Endless, Try, Multiplayer);

EMBER_ENUM(GameMode, Easy, Hard, Hell);
inline constexpr int kGameModeCount = 3;

}  // namespace ember
