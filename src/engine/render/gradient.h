// Values that change along a line or over a life, given as a few keys between 0 and 1.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace ember {

// Straight from key to key, and level beyond the first and the last.
template <class T>
class Ramp {
 public:
  struct Key {
    float time;
    T value;
  };

  Ramp(T value) : Ramp({Key{0, value}}) {}
  // In the order of their times: {{0, 1}, {0.8f, 1}, {1, 0}}.
  Ramp(std::initializer_list<Key> keys) {
    for (const Key& key : keys) keys_.at(count_++) = key;
  }

  T At(float time) const {
    if (time <= keys_[0].time) return keys_[0].value;
    for (size_t i = 1; i < count_; ++i) {
      const Key& from = keys_[i - 1];
      const Key& to = keys_[i];
      if (time < to.time) {
        return Lerp(from.value, to.value, (time - from.time) / (to.time - from.time));
      }
    }
    return keys_[count_ - 1].value;
  }

 private:
  std::array<Key, 6> keys_{};
  size_t count_ = 0;
};

// Gradient{.colors = {{0, kYellow}, {1, kRed}}, .alphas = {{0.7f, 1}, {1, 0}}}
struct Gradient {
  Ramp<Color> colors = kWhite;
  Ramp<float> alphas = 1.0f;

  Color At(float time) const {
    const Color color = colors.At(time);
    return color.WithAlpha(color.a * alphas.At(time));
  }
};

}  // namespace ember
