/*
 * Follows the pointer and turns its moves and presses into hovering, clicks and a tint. Every
 * change of the level under the pointer goes through Hover, which pairs each enter with a leave. A
 * press clears dragged_ and a drag sets it, so letting go after a drag chooses no level.
 */
#include "screens/campaign/level_select_ui.h"

#include "screens/campaign/levels_map.h"
#include "screens/campaign/map_camera.h"

namespace ember {
namespace {

constexpr float kTintSpeed = 10;

}  // namespace

void LevelSelectUI::Update() {
  TrackPointer();
  FadeTint();
}

void LevelSelectUI::TrackPointer() {
  const Vec2 pointer = Input::Get().Pointer();
  // The lookups below are skipped while the pointer rests.
  if (std::exchange(pointer_, pointer) == pointer) return;
  const bool inside = Pointers::Get().ObjectAt(pointer) == object;
  // The tint changes only on crossing the edge, so the colour of a click or drag lasts until then.
  if (std::exchange(inside_, inside) != inside) target_ = inside ? kInside : kOutside;
  if (Input::Get().Touches().empty()) Hover(inside ? LevelsMap::LevelAt(pointer) : nullptr);
}

void LevelSelectUI::Hover(MapLevel* level) {
  if (level == hovered_.Get()) return;
  if (hovered_) hovered_->OnPointerLeave();
  hovered_ = level;
  if (hovered_) hovered_->OnPointerEnter();
}

void LevelSelectUI::FadeTint() {
  // At 0.016 seconds a frame a channel moves by 0.16, so a full change takes about 0.1 seconds.
  const float step = kTintSpeed * Time::Delta();
  Color& color = sprite->color;
  for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
    color.*channel = MoveTowards(color.*channel, target_.*channel, step);
  }
}

void LevelSelectUI::OnPointerDown(const PointerEvent& event) {
  dragged_ = false;
  Hover(LevelsMap::LevelAt(event.position));
  if (hovered_) hovered_->OnPointerPress();
}

void LevelSelectUI::OnPointerUp(const PointerEvent& /*event*/) { Hover(nullptr); }

void LevelSelectUI::OnPointerClick(const PointerEvent& event) {
  if (dragged_) return;
  LevelsMap::Instance->On_Click(event.position);
  target_ = kClicked;
}

void LevelSelectUI::OnDrag(const PointerEvent& /*event*/) {
  dragged_ = true;
  target_ = kDragged;
  Hover(nullptr);
}

void LevelSelectUI::OnWheel(float notches) {
  // The map is about to move under a pointer that rests, which TrackPointer would not notice.
  Hover(nullptr);
  mapCamera->Nudge(notches);
}

}  // namespace ember
