// Whom the weapons aim at.
#pragma once

#include "engine/core/component.h"

namespace ember {

class BaseEnemy;

// No weapon looks further than this from the player's ship.
inline constexpr float kSeekingRange = 50;

// The object that a missile is after. One that has gone back to its pool is gone for good, even if
// it is spawned again as someone else.
class Quarry {
 public:
  Quarry(Object* hunted = nullptr) : hunted_(hunted) {
    if (hunted != nullptr && hunted->ActiveInHierarchy()) life_ = hunted;
  }

  Object* Get() const {
    return life_.Alive() && hunted_->ActiveInHierarchy() ? hunted_.Get() : nullptr;
  }

 private:
  Ref<Object> hunted_;
  Owner life_;
};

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

// An enemy unit, a boss or a boss's gun. An enemy that is itself a missile is not among them.
bool IsEnemyHull(const Object& candidate);

// The player's aimed guns do not turn back, or aside, for an enemy that is nearly level with them.
bool IsWellAhead(const Object& enemy, Vec2 gun);

// Null outside a battle.
Object* PlayerShip();

// Null when none is in range.
BaseEnemy* EnemyNearestToPlayer();

}  // namespace ember
