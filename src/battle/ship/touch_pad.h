// A surface of the interface that moves an object by the drags made on it, without bounds.
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/pointer.h"

namespace ember {

class TouchPad : public Component, public PressHandler, public DragHandler {
 public:
  Ref<Object> Player;
  Ref<Camera> TouchCamera;

  void OnPointerDown(const PointerEvent& event) override {
    lastPos_ = TouchCamera->ScreenToWorld(event.position);
  }

  void OnDrag(const PointerEvent& event) override {
    const Vec2 pos = TouchCamera->ScreenToWorld(event.position);
    Player->Move(pos - lastPos_);
    lastPos_ = pos;
  }

 private:
  Vec2 lastPos_{0};
};

}  // namespace ember
