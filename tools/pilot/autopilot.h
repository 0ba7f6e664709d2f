// Flies the ship with one finger, and presses the skill buttons with another. It knows only what a
// player can see, looks again about four times a second, and is as slow and as rough as a thumb.
#pragma once

#include "pilot/driver.h"

namespace ember::pilot {

// Until the battle is decided, or `enough` says so, or for that long.
void Fly(Driver& driver, float seconds, const std::function<bool()>& enough = {});

}  // namespace ember::pilot
