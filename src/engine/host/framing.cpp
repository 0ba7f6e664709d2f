/*
 * Fits the picture into the window, and passes its size to the engine whenever the window or the
 * portrait setting changes.
 */
#include "engine/host/framing.h"

namespace ember {
namespace {

constexpr float kWidestAspect = 3.0f / 4;
constexpr float kNarrowestAspect = 9.0f / 21;

}  // namespace

Rect Letterbox(Vec2 windowSize) {
  // A window of 1920 by 1080 gives 810 by 1080, with its corner at 555, 0.
  const Vec2 size = glm::round(
      glm::min(windowSize, {windowSize.y * kWidestAspect, windowSize.x / kNarrowestAspect}));
  const Vec2 corner = glm::floor((windowSize - size) / 2.0f);
  return {corner, corner + size};
}

void Framing::SetWindowSize(Vec2 pixels) {
  window_ = pixels;
  Engine::Get().SetScreenSize(Picture().Size());
}

void Framing::SetPortrait(bool portrait) {
  portrait_ = portrait;
  Engine::Get().SetScreenSize(Picture().Size());
}

}  // namespace ember
