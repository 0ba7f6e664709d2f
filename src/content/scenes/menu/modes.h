// The ways into a battle: the campaign map with its level popups, the boss panel and the endless
// panel.
#pragma once

#include "content/scenes/menu/menu_scene.h"

namespace ember {

void BuildCampaignMap(MenuScene& menu);
void BuildLevelPopup(MenuScene& menu);
void BuildLevelInfoPopup(MenuScene& menu);
void BuildBossPanel(MenuScene& menu);
void BuildEndlessPanel(MenuScene& menu);

}  // namespace ember
