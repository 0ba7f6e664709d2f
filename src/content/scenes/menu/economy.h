// The menu's quests, shops, gifts and lucky box.
#pragma once

#include "content/scenes/menu/menu_scene.h"

namespace ember {

void BuildQuests(MenuScene& menu);
void BuildShop(MenuScene& menu);
void BuildLuckyBox(MenuScene& menu);
void BuildGifts(MenuScene& menu);
// The pages that the scene holds but no control of the hub leads to.
void BuildOlderPanels(MenuScene& menu);

// What a screen shows when its table cannot be read. Starts hidden.
Object& AddUnavailableNotice(Object& parent, std::string_view what);
// The `index`th of `count` tabs in one of the hub's top strips.
ButtonWidget AddStripTab(Object& strip, std::string caption, int index, int count);

}  // namespace ember
