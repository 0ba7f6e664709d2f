// A bullet that bends its flight towards its target.
#pragma once

#include "weapons/bullets/base_bullet.h"

namespace ember {

class HomingBullet : public BaseBullet {
 public:
  float Sensitivity = 0;
  // Without this, it stops steering once it has turned or slowed too much.
  bool CanTurnBack = false;
  float MaxTurnAngle = 45;
  float minForceChangeRatio = 0.8f;

  void Update() override;
  void OnDisable() override;
  void SelfRecycle() override;

  // It begins to steer after `awakeDelay`.
  void Launch(Vec2 force, float forceScale, float awakeDelay);
  void Wake() { isAwake_ = true; }

 private:
  bool HasStrayed() const;
  void Steer();

  Vec2 startForce_{0};
  Vec2 homingForce_{0};
  bool isAwake_ = false;
};

}  // namespace ember
