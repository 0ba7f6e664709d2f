// The page "RatePopup", which the menu and the battle both have.
#pragma once

namespace ember {

class UIServer;

void AddRatingPage(UIServer& pages);

}  // namespace ember
