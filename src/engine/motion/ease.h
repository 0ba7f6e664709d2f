// Easing curves: how a motion spreads its progress over its time.
#pragma once

#include <optional>
#include <string_view>

namespace ember {

// After Linear, each family is listed as In, Out, InOut; Eased relies on that.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The progress at time `t` of 1: exactly 0 up to the start and exactly 1 from the end on. In
// between, Back and Elastic leave that range.
float Eased(Ease ease, float t);

// Names are spelt as the enumerators are.
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace ember
