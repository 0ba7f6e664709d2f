// Turns touches into presses, clicks and drags on the interface. A touch goes to the topmost
// rectangle that takes touches, and from there up the tree to the nearest handler of each kind.
#pragma once

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"

namespace ember {

// Positions are in screen pixels.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};
};

// A component derives from either or both of these to hear of touches.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // The finger lifted where it went down, and nothing else took it for a drag.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

class Canvas;

class Pointers : public System {
 public:
  static Pointers& Get() { return Engine::Get().Service<Pointers>(); }

  // The topmost object that takes touches at a point of the screen.
  Object* ObjectAt(Vec2 screenPoint);
  // The object whose handlers a press there would reach.
  Object* PressTargetAt(Vec2 screenPoint);
  // What the last press landed on; an input field has the keyboard while that is itself.
  Object* Focus() const { return focus_; }
  void SetFocus(Object* object) { focus_ = object; }

  void OnInput() override;

 private:
  friend class Canvas;

  struct Finger {
    int id = 0;
    PointerEvent event;
    Ref<Object> pressed;
    Ref<Object> dragged;
    bool dragging = false;
  };

  void Press(const Touch& touch);
  void Move(Finger& finger);
  void Lift(Finger& finger, bool mayClick);

  Roster<Canvas> canvases_;
  std::vector<Finger> fingers_;
  Ref<Object> focus_;
};

}  // namespace ember
