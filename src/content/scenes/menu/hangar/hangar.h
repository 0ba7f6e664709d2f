// The hangar's tab of the hub, with its popup and the pages of the evolution.
#pragma once

namespace ember {

struct MenuScene;

void BuildHangar(MenuScene& menu);

}  // namespace ember
