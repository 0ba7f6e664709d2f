// Components that shift or rescale a piece of the interface on screens that are squatter than the
// usual portrait one, and one that keeps a background's shape while it covers the screen.
#pragma once

#include "engine/ui/rect_transform.h"

namespace ember {

class FixResolution : public Component {
 public:
  void Awake() override;
};

// Shifts again each time it is enabled.
class MarginTop : public Component {
 public:
  void OnEnable() override { StartRoutine(Margin()); }

 private:
  Routine Margin();
};

class MarginBottom : public Component {
 public:
  void Start() override;
};

// Also shifts its second child.
class FixResolutionLoadingBar : public Component {
 public:
  void Awake() override;
};

// Goes on a canvas.
class FixResolutionCanvas : public Component {
 public:
  void Awake() override;
};

// Frees the bottom of the screen of the banner advert.
class FixBottomResolution : public Component {
 public:
  void Start() override;
};

class BgAdjust : public Component {
 public:
  Ref<RectTransform> scaleTarget;
  float presetRatio = 0;  // The picture's width over its height; 0 for the interface's reference.

  void Start() override;
};

}  // namespace ember
