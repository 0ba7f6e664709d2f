/*
 * Measures the screen when a controller wakes and again at each resize, and converts positions
 * from those measures. They live in an engine service, so the static functions need no controller.
 */
#include "battle/field/ui_controller.h"

#include "data/state/constants.h"
#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "screens/boot/scene_names.h"

namespace ember {
namespace {

using Constants::CameraSize;

struct Measures {
  Vec2 playfield{0};
  float gestureFactor = 0;
};

Measures& Measured() { return Engine::Get().Service<Measures>(); }

Vec2 ScreenCentre() { return Engine::Get().ScreenSize() / 2.0f; }

}  // namespace

void UIController::Awake() {
  Instance = this;
  // Must come before Measure, which divides this resolution's height by that of the screen.
  if (touchCanvas) Constants::ScreenResolution() = touchCanvas->referenceResolution;
  Measure();
  Engine::Get().onScreenResized.Add(*this, &UIController::Measure);
}

void UIController::Measure() {
  const Vec2 screen = Engine::Get().ScreenSize();
  // The height in world units is fixed and the width follows the screen's shape: 1080 by 1920
  // gives a width of 0.5625 times the height. With a reference height of 1920, a screen 960 high
  // has a gesture factor of 2.
  Measured() = {.playfield = 2 * CameraSize * Vec2(screen.x / screen.y, 1),
                .gestureFactor = Constants::ScreenResolution().y / screen.y};
}

Vec2 UIController::ScreenSize() { return Measured().playfield; }

float UIController::DeviceGestureFactor() { return Measured().gestureFactor; }

Vec2 UIController::ScreenPosToPixel(Vec2 screenPosition) {
  // The centre is taken off before scaling, so it maps to zero; PixelToScreenPos undoes the two
  // steps in reverse order.
  return (screenPosition - ScreenCentre()) * DeviceGestureFactor();
}

Vec2 UIController::PixelToScreenPos(Vec2 pixel) {
  return pixel / DeviceGestureFactor() + ScreenCentre();
}

Vec2 UIController::PixelToWorldPos(Vec2 pixel) const {
  const float zoom = CameraSize / UICamera->orthographicSize;
  return UICamera->ScreenToWorld(PixelToScreenPos(pixel)) * zoom - Vec2(0, CameraSize);
}

Vec2 UIController::WorldToPixelPos(Vec2 position) const {
  const float zoom = CameraSize / UICamera->orthographicSize;
  return ScreenPosToPixel(UICamera->WorldToScreen((position + Vec2(0, zoom)) / zoom));
}

void UIController::OnBackToWaveEditor() { World::Get().LoadSceneInBackground(kWaveEditorScene); }

}  // namespace ember
