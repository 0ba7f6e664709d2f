// Missiles fly nose first and turn towards their target. Without one they fly straight on.
#pragma once

#include "engine/core/component.h"
#include "weapons/targets.h"

namespace ember {

class Body;

// The player's homing missile. It lasts three seconds.
class BulletHomeMisile : public Component {
 public:
  Quarry target;
  float speed = 0;
  float rotaSpeed = 0;
  float Damage = 0;

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  void RycycleDelay();

 private:
  Ref<Body> rigi_;
};

// Deals a fixed damage to the first BaseUnit tagged as an enemy that it meets.
class Rocket : public Component {
 public:
  Quarry target;
  float MissileSpeed = 200;  // How hard it turns.
  float speed = 5;

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  // Back to the pool: in five seconds, and at once.
  void SelfRecycle();
  void Explode() { SelfRecycleDelay(); }
  void SelfRecycleDelay();

 private:
  Ref<Body> rb_;
};

// Returns its object to the pool half a second into that object's first life.
class RecycleBullet : public Component {
 public:
  void Start() override;
  void Recycle();
};

}  // namespace ember
