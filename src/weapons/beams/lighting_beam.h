// A bolt of lightning that jumps to a new target in every frame of its firing. Its object also
// carries its line renderer.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"

namespace ember {

class BaseEnemy;

enum class LaserType {
  LIGHTING,         // Hurts the enemy nearest to the ship.
  LIGHTING_BULLET,  // Removes the enemy bullet nearest to the ship.
  HEALTH,           // Heals the ship, once in each firing.
  LIGHTING_ENEMY,   // Does nothing.
};

class LightingBeam : public Component {
 public:
  LaserType type = LaserType::LIGHTING;
  float dame = 0;  // Damage in each second, or the amount of the healing.
  float TimeLife = 4;
  float textureScrollSpeed = 10;
  float textureLengthScale = 3;
  Ref<ParticleSystem> beamStart;
  Ref<LineRenderer> line;

  bool isFire = false;
  // A firing has run its whole time.
  Event<> callback;

  void StartFire() { StartRoutine(CoStartFire(TimeLife)); }
  Routine CoStartFire(float time);
  void StopFire();

  // One frame's damage.
  void GetDame(BaseEnemy& enemy) const;
  static void DestroyObject(Object& target);

  void Start() override;
  void Update() override;
  void OnDisable() override { StopFire(); }

 private:
  void StrikeEnemy();
  void StrikeBullet();
  void Heal();

  void DrawTo(Vec2 end);
  void Hide();
  void EndFiring();

  Ref<Object> beamEnd_;
  bool isHealth_ = false;
};

}  // namespace ember
