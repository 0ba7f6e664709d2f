// The swipe home. The shop and the gifts need its objects awake, but the hub's bars do its job, so
// it is neither seen nor touched.
#pragma once

#include "content/scenes/menu/menu_scene.h"

namespace ember {

void BuildSwipeHome(MenuScene& menu);

}  // namespace ember
