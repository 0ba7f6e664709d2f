// The ingredients of the battle's effects. Sizes and speeds are in art units. Each is one burst,
// over in under a second, and all come from one atlas, so that any number of them draw as a batch.
#pragma once

#include "engine/render/particle_system.h"

namespace ember {

// No effect is pink and round: that is the look of the enemies' bullets.
namespace palette {
inline constexpr Color kFlame = Color::Hex(0xffa63d);
inline constexpr Color kFriendly = Color::Hex(0x5fd4ff);
inline constexpr Color kHostile = Color::Hex(0xff4a2e);
inline constexpr Color kHealing = Color::Hex(0x5cf29a);
}  // namespace palette

ParticleSettings Flash(float size, Color color, float life = 0.14f);
// A flat streak of light, as on a lens.
ParticleSettings Flare(float width, Color color);
ParticleSettings Star(float size, Color color);
ParticleSettings Shockwave(float size, Color color, float life = 0.32f);
ParticleSettings Sparks(int count, float speed, Color color);
// Several are scattered within `radius`.
ParticleSettings Fireballs(int count, float size, float radius = 0);
ParticleSettings Debris(int count, float speed);
ParticleSettings Smoke(int count, float size);

ParticleSettings After(float delay, ParticleSettings settings);
// Steadily, `rate` in each second, in place of the burst.
ParticleSettings Looped(ParticleSettings settings, float rate);
// Only when it is told to play.
ParticleSettings OnDemand(ParticleSettings settings);

// On a new child, under the enemies' fire. Later emitters are drawn over earlier ones.
ParticleSystem& AddEmitter(Object& effect, ParticleSettings settings);

}  // namespace ember
