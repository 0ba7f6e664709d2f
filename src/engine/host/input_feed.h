// Turns SDL's mouse, touch and key events into the engine's input.
#pragma once

#include <array>
#include <optional>

#include <SDL_events.h>

#include "engine/core/input.h"

namespace ember {

class InputFeed {
 public:
  // `windowSize` is in the window's own points, which `toScreen` takes to the engine's pixels.
  void SetMapping(Vec2 windowSize, const Affine& toScreen);
  void Handle(const SDL_Event& event);
  // For when the window loses the focus, and will not hear of the fingers being lifted.
  void CancelTouches();

 private:
  struct Finger {
    SDL_FingerID id;
    Vec2 position;
  };

  void HandleButton(const SDL_MouseButtonEvent& event);
  void HandleTouch(const SDL_TouchFingerEvent& event, TouchPhase phase);
  void Report(SDL_FingerID id, TouchPhase phase, Vec2 windowPoint);

  Vec2 windowSize_{1};
  Affine toScreen_;
  // The engine knows a finger by its place here.
  std::array<std::optional<Finger>, 10> fingers_;
};

}  // namespace ember
