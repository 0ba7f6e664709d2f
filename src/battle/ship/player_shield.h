// Makes the ship's shield destroy the enemies and the shots that touch it.
#pragma once

#include "engine/core/component.h"

namespace ember {

class PlayerShield : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
