// An upright, orthographic view of the world, centred on its object.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace ember {

class Camera : public Component {
 public:
  // Half of the height that it shows, in world units.
  float orthographicSize = 9;
  // On a screen too narrow to show this much to each side, it shows more height instead.
  float minHalfWidth = 0;
  Color background = Color::Hex(0x050816);
  // Displaces the picture only, in world units. The view and the conversions ignore it.
  Vec2 shakeOffset{0};

  // The camera that was enabled last, through which the world is drawn. Null if there is none.
  static Camera* Main();

  void OnEnable() override;
  void OnDisable() override;

  // What it shows of the world.
  Rect View() const;
  Affine ToScreen() const;
  Vec2 WorldToScreen(Vec2 point) const { return ToScreen().Point(point); }
  Vec2 ScreenToWorld(Vec2 pixel) const { return ToScreen().Inverse().Point(pixel); }
  // The viewport runs from (0, 0) at the bottom left to (1, 1).
  Vec2 ViewportToWorld(Vec2 fraction) const { return View().At(fraction); }
  Vec2 WorldToViewport(Vec2 point) const;

 private:
  RosterSeat seat_;
};

}  // namespace ember
