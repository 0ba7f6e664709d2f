// A straight beam that hurts the first thing on its ray in every frame in which it is on. Its
// object also carries its line renderer and its animator.
#pragma once

#include <string_view>

#include "engine/core/catalog.h"
#include "engine/core/component.h"
#include "engine/motion/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "weapons/beams/laser_firing.h"

namespace ember {

// The colours of the beams' gradients.
namespace beam_colors {
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f, 1};
inline constexpr Color kMagenta{1, 0, 1, 1};
}  // namespace beam_colors

enum class LASER_DIRECTION { Top, Down, Right, Left };

class LaserBeam : public Component {
 public:
  // The animator's bool that is raised from the start of a firing to its end.
  static constexpr std::string_view kStartFlag = "startLaser";

  Ref<Object> rayInstantiatePos;
  Ref<Object> laserDirPoint;  // Where the beam points and ends; may be missing.
  LASER_DIRECTION LaserDir = LASER_DIRECTION::Top;
  LayerMask enemyHitLayer;
  float raySize = 10;
  float laserSize = 5;  // Stands in for a missing `laserDirPoint`.
  float laserGlowSize = 4;
  float textureScrollSpeed = 10;
  float textureLengthScale = 3;
  float lerpTime = 1;  // Of turnOfLaser.
  Ref<LineRenderer> lineRenderer;
  Ref<Object> laserGlow;
  Ref<ParticleSystem> laserMeltEmitter;
  const Template* laserHitEmitter = nullptr;

  // Each frame of contact deals their product.
  float dame = 0;
  float timeLaserLife = 0;

  bool isPrePair = false;  // The warning line shows.
  // Where the firing state below stands, for those who watch the beam. Only Change writes them.
  bool isStartFire = false;  // It is ordered to fire.
  bool laserOn = false;      // It burns.

  // Above 2: rest, two seconds of aiming and `timeLife` of fire, over and over. Between 0 and 2:
  // pulses of that length. Otherwise on for good. Deactivating the object ends any of them.
  void StartFire(float timeLife);
  // Once: a second of aiming and `timeLife` of fire.
  void StartLaserWithAngle(float angle, float timeLife);

  // A start that is under way still switches the beam on. The pulses rely on it.
  void deactiveLaser();
  // Ends a start, half a second after it began.
  void enableFiring();
  // These two are for the beam's animation. The second pulls the end back a little on each call.
  void actvieLaser();
  void turnOfLaser();

  // Yellow to magenta, at full strength.
  void ShowAsFire(float width);

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  Routine Cycle(float timeLife);
  Routine Pulse(float timeLife);
  Routine SingleBlast(float timeLife);
  // Stops, and calls off a start that is under way.
  void Extinguish();
  // Takes a step of the firing state, and shows where it stands.
  void Change(void (LaserFiring::*step)());
  void SetMelting(bool melting);

  void Cast();
  void Burn(Object& victim) const;
  void ShowHit(Vec2 point);
  void RemoveHit();
  void Stretch(Vec2 end);
  void FitGlow();
  Vec2 Direction() const;
  Vec2 EndPoint() const;
  bool IsSideways() const;

  Ref<Animator> animator_;
  Ref<Object> hitParticle_;
  RoutineHandle cycle_;  // Whichever way of firing was started last.
  float currentLerpTime_ = 0;
  LaserFiring firing_;
};

}  // namespace ember
