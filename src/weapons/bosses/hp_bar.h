// The health bar of a boss. It belongs to the boss, but stands still at the top of the field.
#pragma once

#include "battle/field/ui_energy_bar.h"

namespace ember {

class HPBar : public UIEnergyBar {
 public:
  bool IsStartActive = true;
  Vec2 place{0};  // In the world.

  void Start() override {
    UIEnergyBar::Start();
    object->SetActive(IsStartActive);
  }

  void LateUpdate() override {
    object->SetPosition(place);
    object->SetRotation(0);
    object->SetLocalScale(1.0f / object->Parent()->Scale());
  }
};

}  // namespace ember
