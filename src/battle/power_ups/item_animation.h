// Pops its object in whenever that is enabled.
#pragma once

#include "engine/core/component.h"

namespace ember {

class ItemAnimation : public Component {
 public:
  float speed = 0;  // The seconds before it pops.

  void OnEnable() override { StartAnim(); }
  void StartAnim();

 private:
  Routine Pop();
};

}  // namespace ember
