/*
 * Turns a gun a little further each frame and aims its first shot along with it, through Swing,
 * which keeps the angle and the direction in the caller's variables.
 */
#include "weapons/bosses/gun_rotation.h"

#include "weapons/bosses/gun_boss.h"

namespace ember {
namespace {

constexpr float kSwingSpeed = 20;

}  // namespace

void GunRotation::Update() {
  Swing(angelZ, isFaceRight, maxAngel, kSwingSpeed);
  object->SetLocalRotation(angelZ);
  if (myGun) myGun->AimFirstShot(bosstrans->LocalRotation() + angelZ + kSwingingGunRest);
}

// The angle may overshoot by one step: at 20 degrees a second and a frame of 0.1 s, 29 becomes 31
// against a limit of 30, and the next frame only turns round.
void Swing(float& angle, bool& rising, float limit, float degreesPerSecond) {
  if (rising ? angle < limit : angle > -limit) {
    angle += (rising ? degreesPerSecond : -degreesPerSecond) * Time::Delta();
  } else {
    rising = !rising;
  }
}

}  // namespace ember
