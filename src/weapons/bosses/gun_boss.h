// A gun that is an enemy of its own, with its own hit points: a part of a boss, or one of the two
// on a twin-gun unit.
#pragma once

#include "battle/enemies/base_enemy.h"

namespace ember {

class LaserBeam;

class GunBoss : public BaseEnemy {
 public:
  Ref<LaserBeam> laserBeam;  // May be missing.
  bool isDeath = false;      // Only of a twin gun, which is hidden instead of destroyed.

  // The last word of a boss's gun, with the hit points that its death blow left it.
  Event<float> onWrecked;

  // Its carrier arms it.
  void Start() override {}
  void Update() override;
  void OnHit(float damage, bool isBoss) override;

  using BaseEnemy::SetUp;
  // Hands Data.Dame to its shots and its laser.
  void SetUp();

  void StartShooting();
  void StopShooting();
  void ShowBar(bool shown);
  void Laser();
  void StopLaser();

 private:
  void LeaveCarrier();
};

// Swings a gun of a boss, and the first of its shots, from side to side.
class GunRotation : public Component {
 public:
  Ref<GunBoss> myGun;
  Ref<Object> bosstrans;
  float maxAngel = 30;

  void Update() override;

 private:
  float angelZ = 0;
  bool isFaceRight = true;
};

// A hand of a boss, which hurts the ship each time it touches it.
class HandsBoss : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

// One frame of a swing between -limit and limit. A frame either moves or turns round.
void Swing(float& angle, bool& rising, float limit, float degreesPerSecond);

// Points the first shot of a gun: 0 is up, and 180 down.
void AimFirstShot(GunBoss& gun, float angle);

// Where a swinging gun fires when it hangs straight: a little to one side of straight down.
inline constexpr float kSwingingGunRest = 170;

// Shakes the phone, if the player allows it.
void Rumble();

}  // namespace ember
