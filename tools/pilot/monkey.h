// A player with no plan, for finding what nobody meant anyone to do.
#pragma once

#include "pilot/driver.h"

namespace ember::pilot {

// Taps, drags and presses the back key at random. A request to quit is not obeyed.
void Monkey(Driver& driver, int steps);

// Finds the way back to the hub from wherever the game stands, with the controls on the screen.
void ReturnToHub(Driver& driver);

}  // namespace ember::pilot
