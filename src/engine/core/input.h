// Fingers and keys, as they stand in the current frame. The host, or a script, reports what happens
// as it happens; a frame sees at most one change of phase for each finger, so even the briefest tap
// begins in one frame and ends in another.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace ember {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are in screen pixels from the bottom left corner.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};
};

// clang-format off
enum class Key {
  Escape, Enter, Tab, Space, Backspace, Delete, Left, Right, Up, Down, Home, End,
  Shift, Control, Alt, MouseRight,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Count
};
// clang-format on

class Input {
 public:
  static Input& Get();

  // The fingers on the screen, the oldest first. The mouse's left button is one of them.
  std::span<const Touch> Touches() const { return touches_; }
  // Where the mouse or the last finger is, pressed or not.
  Vec2 Pointer() const { return pointer_; }
  // Notches turned in this frame; away from the user is positive.
  float Wheel() const { return wheel_; }
  // What was typed in this frame, in UTF-8.
  const std::string& Typed() const { return typed_; }

  bool Held(Key key) const { return State(key).held; }
  bool Pressed(Key key) const { return State(key).pressed; }
  // Like `Pressed`, and nobody after the caller sees that press.
  bool Take(Key key) { return std::exchange(keys_[static_cast<size_t>(key)].pressed, false); }
  // Like `Pressed`, and again each time a held key repeats.
  bool Repeated(Key key) const { return State(key).repeated; }
  bool Released(Key key) const { return State(key).released; }

  void ReportTouch(int finger, TouchPhase phase, Vec2 position);
  void ReportHover(Vec2 position) { pointer_ = position; }
  void ReportWheel(float notches) { pendingWheel_ += notches; }
  void ReportKey(Key key, bool down) { pendingKeys_.push_back({key, down}); }
  void ReportText(std::string_view text) { pendingText_ += text; }

 private:
  friend class Engine;

  struct KeyState {
    bool held = false;
    bool pressed = false;
    bool repeated = false;
    bool released = false;
  };
  struct KeyReport {
    Key key;
    bool down;
  };

  const KeyState& State(Key key) const { return keys_[static_cast<size_t>(key)]; }

  void BeginFrame();
  // False when the report has to wait for the next frame.
  bool Apply(const Touch& report);

  std::vector<Touch> touches_;
  Vec2 pointer_{0};
  float wheel_ = 0;
  std::string typed_;
  std::array<KeyState, static_cast<size_t>(Key::Count)> keys_{};

  std::vector<Touch> pendingTouches_;
  std::vector<KeyReport> pendingKeys_;
  float pendingWheel_ = 0;
  std::string pendingText_;
};

}  // namespace ember
