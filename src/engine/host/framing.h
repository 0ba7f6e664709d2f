// Which part of the window is the screen: all of it, or an upright picture in its middle.
#pragma once

#include "engine/core/engine.h"

namespace ember {

// The largest portrait picture that a window of this size can show, centred in it.
Rect Letterbox(Vec2 windowSize);

class Framing : public Referable {
 public:
  static Framing& Get() { return Engine::Get().Service<Framing>(); }

  // Both resize the engine's screen at once.
  void SetWindowSize(Vec2 pixels);
  void SetPortrait(bool portrait);

  // In the window's pixels.
  Rect Picture() const { return portrait_ ? Letterbox(window_) : Rect{Vec2(0), window_}; }

 private:
  Vec2 window_ = Engine::Get().ScreenSize();
  bool portrait_ = false;
};

}  // namespace ember
