// The pages with which a battle ends.
#pragma once

namespace ember {

class GameController;
class GameUI;
class ResultMultiUI;
class ResultUI;
class UIServer;

// The page "Popup", on which the HUD offers a revive or double gold for a video.
void AddOfferPage(UIServer& pages, GameUI& hud);
ResultUI& AddResultPage(UIServer& pages, GameController& controller);
ResultMultiUI& AddDuelResultPage(UIServer& pages);

}  // namespace ember
