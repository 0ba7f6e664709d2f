// Whom the weapons aim at.
#pragma once

#include "engine/core/component.h"

namespace ember {

class BaseEnemy;

// No weapon looks further than this from the player's ship.
inline constexpr float kSeekingRange = 50;

// Keeps the nearest in range of the components that it is offered, and the first of equals.
template <class T>
class Nearest {
 public:
  explicit Nearest(Vec2 centre) : centre_(centre) {}

  void Offer(T* candidate) {
    if (candidate == nullptr) return;
    const float distance = glm::distance(centre_, candidate->Position());
    if (distance >= distance_) return;
    distance_ = distance;
    found_ = candidate;
  }
  T* Found() const { return found_; }

 private:
  Vec2 centre_;
  float distance_ = kSeekingRange;
  T* found_ = nullptr;
};

// Null outside a battle.
Object* PlayerShip();

// Null when none is in range.
BaseEnemy* EnemyNearestToPlayer();

}  // namespace ember
