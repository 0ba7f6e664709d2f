// What a sensible player does between battles, by tapping through the hangar and the cards.
#pragma once

#include "pilot/driver.h"

namespace ember::pilot {

// Spends gold and pieces on the first ship and two drones, fits the best equipment and starts a
// research. Gems, quests and gifts are left alone: they are a real player's margin. Begins and ends
// in the hub.
void Outfit(Driver& driver);

}  // namespace ember::pilot
