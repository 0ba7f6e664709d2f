// Where a battle stands.
#pragma once

#include "engine/storage/fields.h"

namespace ember {

// IsPause is also the opening before "ready", and the death of a boss.
EMBER_ENUM(GameState, IsPlaying, Win, Lose, IsPause, AfterWin, AfterLose);

}  // namespace ember
