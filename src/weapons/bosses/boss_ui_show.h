// The banner that warns of a boss. Its object also carries its ClipPlayer and its CanvasGroup, and
// is inactive while it is hidden.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace ember {

class BossUiShow : public Component {
 public:
  // The names of its two clips; either may be empty. They play in unscaled time.
  std::string show;
  std::string hide;

  // For three seconds.
  void ShowUp();
  void Hide() { SetActive(false); }
  void SetActive(bool active);

  void Update() override;

 private:
  void LetTouchesThrough(bool through);

  const std::string* currentClip_ = nullptr;
  float clipTime_ = 0;
};

}  // namespace ember
