// What a player sees of the world on an upright 9:16 phone. Both editors frame it.
#pragma once

#include "data/state/constants.h"
#include "engine/core/math.h"

namespace ember {

inline const Rect kBattleScreen =
    Rect::Around(Vec2(0), 2 * Constants::CameraSize * Vec2(9.0f / 16, 1));

}  // namespace ember
