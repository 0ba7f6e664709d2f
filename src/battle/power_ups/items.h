// The pick-ups. They fade in where they appear and fall until the ship catches them or they leave
// the screen.
#pragma once

#include "battle/power_ups/power_up_controller.h"
#include "engine/core/component.h"
#include "engine/motion/tween.h"

namespace ember {

class ParticleSystem;
class Skeleton;
class SpriteRenderer;

class BaseItem : public Component {
 public:
  float Value = 0;
  PowerUp Type = PowerUp::Gold;

  virtual void SetUp() {}
  virtual void Activate() {}
};

// What the three kinds share.
class FallingItem : public BaseItem {
 public:
  Ref<SpriteRenderer> Avatar;
  Ref<ParticleSystem> eGlow;
  bool IsActive = false;

  void Activate() override;
  // Back to the pool, once in a life.
  void SelfDestroy();

 private:
  virtual float FallSpeed() const { return 2; }

  Tween fade_;
  Tween fall_;
};

// What an enemy drops. Each falls at a pace of its own.
class ItemUpgrade : public FallingItem {
 public:
  Ref<Skeleton> itemRigvo;  // May be missing.

  void Activate() override;

 private:
  float FallSpeed() const override;
};

// These two are placed by scenes.
class UpgradeItem : public FallingItem {};
class ItemShip : public FallingItem {};

}  // namespace ember
