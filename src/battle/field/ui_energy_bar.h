// A bar that glides to each new value, with an optional percentage and a second bar behind it.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ember {

class UIEnergyBar : public Component {
 public:
  Ref<Image> fill;
  Ref<Image> prefill;
  bool showPrefill = false;
  float startValue = 1;
  Ref<Text> txtLabel;
  float animDuration = 0.2f;

  void Start() override { fill->fillAmount = startValue; }

  // From 0 to 1; a negative amount does nothing. `onUpdate` runs at every step of the glide.
  virtual void UpdateValue(float amount, std::function<void()> onUpdate = {});
  float GetFillWidth() const;

 private:
  std::function<void()> onUpdate_;
};

}  // namespace ember
