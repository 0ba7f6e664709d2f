// Catches the touches that no control over the campaign map took, and hands them to the map: taps
// and hovering to the level under the pointer, the mouse wheel to the camera.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace ember {

class MapCamera;
class MapLevel;

class LevelSelectUI : public Component,
                      public PressHandler,
                      public DragHandler,
                      public WheelHandler {
 public:
  Ref<MapCamera> mapCamera;
  // Its colour tells what the pointer last did. Give it a picture to see that while debugging.
  Ref<Image> sprite;

  void Update() override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 private:
  static constexpr Color kOutside{1, 0, 0, 1};
  static constexpr Color kInside{0, 1, 0, 1};
  static constexpr Color kDragged{1, 0, 1, 1};
  static constexpr Color kClicked{0, 0, 1, 1};

  void TrackPointer();
  void Hover(MapLevel* level);
  void FadeTint();

  Color target_ = kOutside;
  Vec2 pointer_{0};
  Ref<MapLevel> hovered_;
  bool inside_ = false;
  bool dragged_ = false;
};

}  // namespace ember
