// The overlay that shows every grant, for each scene in which something is granted.
#pragma once

#include "economy/reveal/comon_reward.h"

namespace ember {

// On a canvas of its own, above the pages.
ComonReward& AddRevealOverlay(Object& scene);

}  // namespace ember
