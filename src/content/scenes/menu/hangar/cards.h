// The hub's tab of the eight technology cards.
#pragma once

namespace ember {

struct MenuScene;

void BuildCards(MenuScene& menu);

}  // namespace ember
