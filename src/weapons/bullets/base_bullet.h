// A pooled bullet that its spawner pushes once. It faces the way it flies, and goes back to the
// pool when it leaves the playfield or when what it hit tells it to.
#pragma once

#include <string>

#include "weapons/base_entity.h"
#include "weapons/bullets/projectile.h"

namespace ember {

class BaseUnit;

class BaseBullet : public BaseEntity, public Projectile {
 public:
  // What the template gives it.
  bool& isFlashma = pierces;  // It also erases the enemies' shots.
  float AwakeDelay = 0;
  bool isParticalBullet = false;  // A hit also shows the effect `impactBullet`.
  std::string impactBullet;
  bool isB3 = false;  // A hit also shows "BeamIn".

  float& Damage = damage;
  Vec2 lastPos{0};

  // Only a HomingBullet steers.
  Ref<BaseUnit> Target;
  float MoveSpeed = 0;

  void Update() override;
  void OnDisable() override { IsActive = false; }
  void OnTriggerEnter(ember::Collider& other) override;

  // Makes it active after `AwakeDelay`, and never in this frame.
  virtual void Trigger();
  // Takes it out of play at once and back to the pool soon after, once in a life.
  virtual void SelfRecycle();
  void SelfRecycleDelay();
  void Leave() override { SelfRecycle(); }

 protected:
  // True when `position` is outside `bounds`, and further out than in the last frame.
  bool IsLeaving(Vec2 position, const Rect& bounds) const;

 private:
  Routine WakeAfterDelay();
};

// Goes as soon as it is past the camera's square, with no margin.
class BasicBullet : public BaseBullet {
 public:
  void Update() override;
};

// Marks the bullets of skills.
class BulletSkill : public BaseBullet {};

class BaseBlueBullet : public BaseEntity {};

}  // namespace ember
