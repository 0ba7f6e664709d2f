// A panel of the page stack, known by its object's name. It comes and goes with a clip of its
// object's ClipPlayer, played in unscaled time so that it also moves while the battle is paused.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace ember {

class CPanel : public Component {
 public:
  // How many panels are playing a clip. The back key waits until there are none.
  static inline int uiAnimation = 0;

  // The names of the clips; empty for none.
  std::string show;
  std::string hide;

  void SetActive(bool active);

  void Update() override;
  void OnDisable() override { EndClip(); }

 private:
  bool IsHiding() const { return !currentClip.empty() && currentClip == hide; }
  void BeginClip(const std::string& clip);
  void EndClip();

  std::string currentClip;
  float clipTime_ = 0;
};

}  // namespace ember
