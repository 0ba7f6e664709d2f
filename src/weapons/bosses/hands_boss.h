// A hand of a boss, which hurts the ship each time it touches it.
#pragma once

#include "engine/core/component.h"

namespace ember {

class HandsBoss : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
