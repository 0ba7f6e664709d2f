// One figure of cups for the player: the one that the backend counts and the board ranks, since
// the duels are settled there. The game moves its own figure as soon as a duel ends, and keeps it
// while it is offline; whenever the backend tells its count, in the answer to a post of the cups,
// the game takes that. It posts after every sign-in, after each duel and when the board opens.
#pragma once

#include <functional>

#include "engine/core/ref.h"

namespace ember::cups {

// Posts the game's figure, then takes the backend's count from the answer, if it holds one, and
// saves it. `done` runs once the answer has come, unless its owner is gone by then.
void Refresh(Owner owner, std::function<void()> done = {});

}  // namespace ember::cups
