// Scrolls the campaign map: the camera follows a finger, glides on when that lets go, and never
// leaves the map.
#pragma once

#include "engine/core/input.h"
#include "engine/render/camera.h"

namespace ember {

// True while a page or another panel lies over the map, which then ignores all input.
bool IsMapBlocked();

class MapCamera : public Component {
 public:
  Ref<ember::Camera> Camera;
  Rect Bounds;  // In the world.

  void Awake() override;
  void Update() override;
  void LateUpdate() override { SetPosition(Camera->Position()); }
  void OnDisable() override { deltaV_ = Vec2(0); }

  // Moves the camera as near to that point of the world as the bounds allow.
  void SetPosition(Vec2 point) { Camera->SetPosition(ApplyBounds(point)); }
  Vec2 ApplyBounds(Vec2 point) const;
  // What was under the first point of the screen comes under the second.
  void MoveCamera(Vec2 from, Vec2 to);
  // Glides up the map, or down for negative notches of the mouse wheel.
  void Nudge(float notches);

  void OnLoading();
  void OnLoadingMain();

 private:
  void Follow(const Touch& touch);
  void SlowDown();
  void Glide();

  Vec2 deltaV_{0};  // In pixels for each frame, against the finger's direction.
  bool touched_ = false;
  bool disowned_ = false;  // The touch began while the map was blocked.
};

}  // namespace ember
