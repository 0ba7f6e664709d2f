// The motion and the light that make a reward feel like one. All of it runs in unscaled time.
#pragma once

#include <string_view>

#include "engine/motion/skeleton.h"

namespace ember {

// Each time that the object is activated, it springs up from nothing.
void PopInWhenShown(Object& object);
// The object breathes for as long as it is shown.
void PulseWhileShown(Object& object, float swell = 0.05f);

// A ring and a shower of sparks, each time that the parent is activated.
void AddConfetti(Object& parent);
// Stars that twinkle in a box of that size.
void AddSparkles(Object& parent, Vec2 size, float perSecond = 14);

// A large box, which bursts with light when its lid gives; and the rays to put behind it.
Skeleton& AddBox(Object& parent, std::string_view rig);
void AddBoxLight(Object& parent);

}  // namespace ember
