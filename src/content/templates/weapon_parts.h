// The weapons that ships, drones, enemies and bosses are built from. Each function adds a child at
// `muzzle`, in the parent's own units, and returns the weapon for further tuning.
//
//   auto& gun = AddShotCtrl(drone, {0, 0.4f}, Side::Player);
//   AddShot<VlyNwayShot>(gun, {.bullet = "Pellet", .count = 3, .speed = 14, .pause = 1}).gap = 10;
#pragma once

#include <string_view>

#include "weapons/beams/laser_beam.h"
#include "weapons/beams/lighting_beam.h"
#include "weapons/beams/magic_beam_script.h"
#include "weapons/effects/partical_effect.h"
#include "weapons/shots/shot_kinds.h"
#include "weapons/shots/vly_shot_ctrl.h"

namespace ember {

// The player's weapons point up, and the enemy's down.
enum class Side { Player, Enemy };

// It has no shots yet, and waits for StartShotRoutine.
VlyShotCtrl& AddShotCtrl(Object& parent, Vec2 muzzle, Side side);

struct ShotSetup {
  std::string_view bullet;  // The name of a pooled template.
  int count = 1;
  float speed = 5;
  float pause = 1;  // Before the next shot of the list.
  float damage = 0;
  Vec2 offset{0};  // From the controller.
};

// Sets a shot up for the controller's side, and appends it to the list.
void ListShot(VlyShotCtrl& controller, VlyBaseShot& shot, const ShotSetup& setup);

template <std::derived_from<VlyBaseShot> Kind>
Kind& AddShot(VlyShotCtrl& controller, const ShotSetup& setup) {
  auto& shot = controller.object->AddChild("Shot", setup.offset).Add<Kind>();
  ListShot(controller, shot, setup);
  return shot;
}

// Makes `bullet` a template that shots can fire. The sprite points up.
VlyBullet& BuildShotBullet(Object& bullet, std::string_view sprite, float hitRadius, Side side);

// It deals `dame` in each second unless it pulses. Turning its object turns the beam.
LaserBeam& AddLaser(Object& parent, Vec2 muzzle, Side side, float width = 0.4f);

MagicBeamScript& AddMagicBeam(Object& parent, Vec2 muzzle);

LightingBeam& AddLightning(Object& parent, Vec2 muzzle, LaserType type = LaserType::LIGHTING);

// The player's. It is harmless and unseen until its effect is started.
ParticalEffect& AddDamageRing(Object& parent, float maxRadius = 20);

}  // namespace ember
