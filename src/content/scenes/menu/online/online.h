// The arena and all that it leads to: the account, the search, the leaderboard and the rooms.
#pragma once

#include "content/scenes/menu/menu_scene.h"

namespace ember {

class LeaderboardPopup;

void BuildArena(MenuScene& menu);

// The login popup is built by the first menu scene, and outlives it.
void AddAccountPages(MenuScene& menu);
LeaderboardPopup& AddLeaderboardPage(UIServer& pages);
// Fills `list` with the rooms, and adds the pages that they open.
void AddRooms(Object& list, UIServer& pages);

// A player's picture in a frame, which it returns showing the default one.
Image& AddPortrait(Object& parent, const Placement& placement);
// Makes the object pop up whenever it is shown.
void AddPopIn(Object& object, float fromScale);

}  // namespace ember
