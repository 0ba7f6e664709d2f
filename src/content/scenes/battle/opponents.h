// Who the player flies against: the link to a duel's opponent, and a room's simulated ones.
#pragma once

namespace ember {

class GameController;

// After the battle has been given its HUD.
void AddOpponents(GameController& battle);

}  // namespace ember
