/*
 * Works out the rectangle of the world in view afresh from the object's position and the screen's
 * size, and derives the conversions from it.
 */
#include "engine/render/camera.h"

#include "engine/core/engine.h"
#include "engine/render/stage.h"

namespace ember {

Camera* Camera::Main() {
  Camera* last = nullptr;
  Stage::Get().cameras.ForEach([&last](Camera& camera) { last = &camera; });
  return last;
}

void Camera::OnEnable() { Stage::Get().cameras.Join(*this, seat_); }

void Camera::OnDisable() { Stage::Get().cameras.Leave(seat_); }

Rect Camera::View() const {
  const Vec2 screen = Engine::Get().ScreenSize();
  const float aspect = screen.x / screen.y;
  // A 540 x 960 screen has an aspect of 0.5625: a least half width of 6 then needs a half height
  // of 10.67, which beats a size of 9.
  const float height = 2 * std::max(orthographicSize, minHalfWidth / aspect);
  return Rect::Around(Position(), {height * aspect, height});
}

Affine Camera::ToScreen() const {
  const Rect view = View();
  const float scale = Engine::Get().ScreenSize().y / view.Size().y;
  return Affine::From(-view.min * scale, 0, Vec2(scale));
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
  const Rect view = View();
  return (point - view.min) / view.Size();
}

}  // namespace ember
