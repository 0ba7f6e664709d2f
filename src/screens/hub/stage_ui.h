// The hub's campaign panel. Its object holds the level map, and the hub shows it by activating
// that.
#pragma once

#include "screens/hub/base_screen_ui.h"

namespace ember {

class StageUI : public BaseScreenUI {
 public:
  // Brings back the content that the last Hide faded out.
  void OnEnable() override;
  void Show(std::function<void()> /*onComplete*/ = {}) override {}

  // Opens the start popup of a level that is counted from 0.
  void OnLevelSelect(int zone, int level, bool isBossMode);
};

}  // namespace ember
