// The bullet of a shot controller, on either side. It moves itself along its up axis, and leaves
// the damage to whatever it touches.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"
#include "weapons/bullets/projectile.h"
#include "weapons/shots/aim.h"
#include "weapons/targets.h"

namespace ember {

// The values of VlyBullet::type.
namespace bullet_type {
enum : int {
  kOfPathFlyer = 0,  // Its owner's x axis points forward.
  kPlain,
  kOfUprightFlyer,  // Its owner faces down.
  kShortLived,
  kImpact,  // Short-lived, and bursts into four.
};
}  // namespace bullet_type

// How a bullet leaves the straight line. Homing holds over waving.
struct Steering {
  bool homing = false;
  Ref<Object> target;
  float homingAngleSpeed = 0;  // Degrees a second.
  bool wave = false;
  float waveSpeed = 0;  // Hundredths of a radian in each frame.
  float waveRange = 0;  // Degrees from one side to the other.
};

struct Flight {
  float speed = 0;
  float angle = 0;
  float acceleration = 0;
  float turnRate = 0;
  Steering steering;
  // It hangs still between these two ages.
  float pauseTime = 0;
  float resumeTime = 0;
  AxisMove plane = AxisMove::XY;
};

class VlyBullet : public Component, public Projectile {
 public:
  // The template's.
  bool& isFlashMa = pierces;  // A player's also erases the enemies' shots.
  Ref<SpriteRenderer> AvatarSprite;

  // The shot's.
  float& dame = damage;
  int type = bullet_type::kPlain;
  int typeOfShot = 0;
  bool isImpact = false;
  bool isEnemy = true;

  bool IsActive = false;  // It is in play, and leaves when it is off the screen.

  // Null for anything but an enemy's bullet.
  static VlyBullet* OfEnemy(const Object& candidate);

  // Takes the first step at once. Does nothing to a bullet in flight.
  void Shot(const Flight& flight);
  bool Shooting() const { return shooting_; }
  void SetSkinActive(bool active);

  // Out of play at once, and back to the pool after the delay.
  void SelfRecycle(float delay = 0);
  // Back to the pool at once. Safe to call twice.
  void SelfRecycleDelay();
  void Leave() override { SelfRecycleDelay(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Activate() { IsActive = true; }
  void Advance(float seconds);
  float NextHeading(float seconds);
  void Face(float heading);
  void Burst();

  Flight flight_;
  Quarry target_;
  Vec2 direction_{0, 1};
  float heading_ = 0;
  float age_ = 0;
  int waveFrames_ = 0;
  uint64_t shotFrame_ = 0;
  bool shooting_ = false;
};

}  // namespace ember
