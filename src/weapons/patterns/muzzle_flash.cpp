/*
 * Shows a flame for each shot and fades it out over the following frames, switching its renderer
 * off at the end.
 */
#include "weapons/patterns/muzzle_flash.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"

namespace ember {
namespace {

constexpr float kFadeTime = 0.1f;

}  // namespace

void MuzzleFlash::Show(Vec2 offset) {
  // Three flames are used in the order 0, 1, 2, 0. The list must not be empty, since the remainder
  // divides by its size.
  SpriteRenderer& flame = *flames[next_++ % flames.size()];
  flame.object->SetLocalPosition(offset);
  flame.object->SetLocalScale(size * CosmeticRandom().Range(0.85f, 1.15f));
  flame.color.a = 1;
  flame.SetEnabled(true);
}

void MuzzleFlash::Update() {
  for (SpriteRenderer* flame : flames) {
    if (!flame->Enabled()) continue;
    // At 0.02 seconds a frame, a flame loses 0.2 each time and lasts about five frames.
    flame->color.a -= Time::Delta() / kFadeTime;
    if (flame->color.a <= 0) flame->SetEnabled(false);
  }
}

}  // namespace ember
