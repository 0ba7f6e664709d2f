#include "engine/motion/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ember {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// clang-format off
constexpr auto kNames = std::to_array<std::string_view>({
  "Linear",
  "InSine", "OutSine", "InOutSine",
  "InQuad", "OutQuad", "InOutQuad",
  "InCubic", "OutCubic", "InOutCubic",
  "InQuart", "OutQuart", "InOutQuart",
  "InExpo", "OutExpo", "InOutExpo",
  "InBack", "OutBack", "InOutBack",
  "InElastic", "OutElastic", "InOutElastic",
  "InBounce", "OutBounce", "InOutBounce",
});
// clang-format on
static_assert(kNames.size() == static_cast<size_t>(Ease::InOutBounce) + 1);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }

float Back(float t) {
  constexpr float kPull = 1.70158f;  // Overshoots by a tenth.
  return t * t * ((kPull + 1) * t - kPull);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

// Seen backwards: a fall that takes one unit of time, then three hops, each half as long as the
// one before.
float Bounce(float t) {
  constexpr float kTotalTime = 2.75f;
  float time = (1 - t) * kTotalTime + 1;
  float halfHop = 1;
  while (time > 2 * halfHop && halfHop > 0.125f) {
    time -= 2 * halfHop;
    halfHop /= 2;
  }
  return time * (2 * halfHop - time);
}

// Each family's In curve. Out is that curve turned about the centre; InOut is half of each.
constexpr std::array kFamilies = {Sine, Quad, Cubic, Quart, Expo, Back, Elastic, Bounce};
enum Side { kIn, kOut, kInOut, kSideCount };

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;

  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies[index / kSideCount];
  switch (index % kSideCount) {
    case kIn:
      return in(t);
    case kOut:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

std::string_view EaseName(Ease ease) { return kNames[static_cast<size_t>(ease)]; }

std::optional<Ease> ParseEase(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<Ease>(found - kNames.begin());
}

}  // namespace ember
