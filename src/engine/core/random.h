// Seeded random numbers that come out the same on every machine.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace ember {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t Bits() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  // From `min` up to but not including `max`; `min` when that leaves nothing.
  int Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Bits() % count));
  }

  // From `min` to `max`, both included.
  float Range(float min, float max) { return Lerp(min, max, Value()); }
  float Value() { return static_cast<float>(Bits() >> 40) / 0xffffff; }

  Vec2 Direction() { return Rotated({1, 0}, Range(0.0f, 360.0f)); }
  Vec2 InsideUnitCircle() {
    const float radius = std::sqrt(Value());
    return Direction() * radius;
  }

 private:
  uint64_t state_;
};

// The generator for everything that decides the game.
Random& GameRandom();
// The generator for particles, shakes and other looks, which must never change a battle.
Random& CosmeticRandom();

}  // namespace ember
