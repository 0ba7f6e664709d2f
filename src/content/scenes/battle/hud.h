// The interface of a battle: its heads-up display and its pages.
#pragma once

namespace ember {

class GameController;
class Object;

// Adds the HUD, the page server and the battle's pages, and gives `controller` its gameUI, resultUI
// and resultMultiUI.
void AddBattleInterface(Object& scene, GameController& controller);

}  // namespace ember
