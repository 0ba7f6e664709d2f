// The game's clock. Every frame is exactly 1/60 s long, whatever the display does, so one seed and
// one input sequence always give the same game.
#pragma once

#include <cstdint>

namespace ember {

class Time {
 public:
  static constexpr int kFramesPerSecond = 60;
  // The length of a physics step, and of a frame before the time scale is applied.
  static constexpr float kFixedDelta = 1.0f / kFramesPerSecond;
  // The most that one frame may advance a clock stepped by hand. Frames here never take longer, but
  // what steps a clip by the frame's time is written to hold if they ever do.
  static constexpr float kMaximumDelta = 1.0f / 3;

  static float Delta() { return delta_; }
  static float UnscaledDelta() { return kFixedDelta; }
  static double Now() { return now_; }
  static double UnscaledNow() { return static_cast<double>(frame_) / kFramesPerSecond; }
  static uint64_t Frame() { return frame_; }

  // 1 runs the game and 0 pauses it, from the next frame on.
  static float Scale() { return scale_; }
  static void SetScale(float scale) { scale_ = scale; }

 private:
  friend class Engine;

  static void Reset() {
    frame_ = 0;
    now_ = 0;
    scale_ = 1;
    delta_ = kFixedDelta;
  }

  static void Advance() {
    ++frame_;
    delta_ = kFixedDelta * scale_;
    now_ += static_cast<double>(scale_) / kFramesPerSecond;
  }

  static inline uint64_t frame_ = 0;
  static inline double now_ = 0;
  static inline float scale_ = 1;
  static inline float delta_ = kFixedDelta;
};

}  // namespace ember
