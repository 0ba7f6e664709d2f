// The size of the playfield, and the ways between screen pixels, interface pixels (counted from the
// centre) and world units.
#pragma once

#include "engine/core/component.h"

namespace ember {

class Camera;
class Canvas;

class UIController : public Component {
 public:
  static inline Ref<UIController> Instance;

  Ref<Camera> UICamera;     // Only the two world conversions need it.
  Ref<Canvas> touchCanvas;  // Its reference resolution defines interface pixels.

  void Awake() override;

  // These keep the values of the last controller that woke, and are zero before the first.
  static Vec2 ScreenSize();            // In world units, around the origin.
  static float DeviceGestureFactor();  // Interface pixels for each screen pixel.
  static Rect Playfield() { return Rect::Around(Vec2(0), ScreenSize()); }

  static Vec2 ScreenPosToPixel(Vec2 screenPosition);
  static Vec2 PixelToScreenPos(Vec2 pixel);
  // Each other's inverse only when the camera's orthographic size is 1.
  Vec2 PixelToWorldPos(Vec2 pixel) const;
  Vec2 WorldToPixelPos(Vec2 position) const;

  void OnBackToWaveEditor();

 private:
  void Measure();
};

}  // namespace ember
