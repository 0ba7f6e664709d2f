// Minutes and seconds, counted up or down until the battle is decided.
#pragma once

#include "engine/ui/text.h"

namespace ember {

class DigitalClock : public Component {
 public:
  Ref<Text> txtTimer;  // The text of its own object, unless set.
  bool isAutoStart = false;
  bool isCountDown = false;
  float totalTime = 0;  // Where an automatic start begins.

  float timeCount = 0;
  bool isRunning = false;

  void Start() override;
  void Update() override;

  void Activate(float time);
};

}  // namespace ember
