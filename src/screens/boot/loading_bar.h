// The pace of the loading bars. They are decoration: a scene comes when it is ready, full bar or
// not.
#pragma once

#include "engine/ui/image.h"

namespace ember::loading_bar {

inline constexpr float kFirstStepDelay = 1;
inline constexpr float kStepInterval = 0.01f;

// False when the bar was full already.
inline bool Step(Image& bar) {
  constexpr float kStep = 0.01f;
  if (bar.fillAmount >= 1) return false;
  bar.fillAmount = std::min(bar.fillAmount + kStep, 1.0f);
  return true;
}

}  // namespace ember::loading_bar
