// Guns that swing from side to side: a boss's gun on a `GunRotation`, and the Carousel's, which all
// swing together.
#pragma once

#include "engine/core/component.h"

namespace ember {

class GunBoss;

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

// One frame of a swing between -limit and limit. A frame either moves or turns round.
void Swing(float& angle, bool& rising, float limit, float degreesPerSecond);

// Where a swinging gun fires when it hangs straight: a little to one side of straight down.
inline constexpr float kSwingingGunRest = 170;

}  // namespace ember
