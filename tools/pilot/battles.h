// The way into any battle, without the menus and their locks.
#pragma once

#include "data/records/game_type.h"
#include "pilot/driver.h"

namespace ember::pilot {

// `number` is the level, the boss or the endless stage, from 1. Returns once the scene has loaded.
void EnterBattle(Driver& driver, GameType type, int number, GameMode mode);

}  // namespace ember::pilot
