// What the templates of ships and drones have in common.
#pragma once

#include "engine/motion/animator.h"
#include "engine/motion/skeleton.h"
#include "weapons/patterns/muzzle_flash.h"

namespace ember {

// On the rig's object: leans it left and right as the bools of `ship_flags` say.
Animator& AddLeaning(Skeleton& rig);

// Enough flames for `muzzles` at once, drawn under the hull.
MuzzleFlash& AddMuzzleFlash(Object& gun, int muzzles, float size);

}  // namespace ember
