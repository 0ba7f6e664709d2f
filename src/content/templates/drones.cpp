/*
 * Builds the eight drone templates. BuildDrone adds the animated hull, then picks a builder from
 * kKinds by the drone's number; that builder adds the drone component with its weapon and returns
 * it, so that the hull's animation can be attached in one place. Drones that fire bullets mostly
 * go through AddGun, while the others carry a lightning beam, a laser or a ring of orbs.
 */
#include "content/templates/drones.h"

#include <array>

#include <fmt/format.h>

#include "battle/layers.h"
#include "content/templates/bullet_parts.h"
#include "content/templates/player_fire.h"
#include "content/templates/pooled.h"
#include "content/templates/ship_parts.h"
#include "content/templates/weapon_parts.h"
#include "data/records/player_data.h"
#include "weapons/drones/drones.h"

namespace ember {
namespace {

constexpr Vec2 kMuzzle{0, 0.42f};

// The first call creates the drone's shot controller and later calls add to the same one, which is
// how the gatling gets two barrels. The flash is tied to this shot's onFinished, so each barrel
// lights up on its own.
template <class Kind>
Kind& AddGun(BaseDrone& drone, const ShotSetup& setup) {
  if (!drone.weapon) drone.weapon = AddShotCtrl(*drone.object, kMuzzle, Side::Player);
  auto& shot = AddShot<Kind>(*drone.weapon, setup);
  MuzzleFlash& flash = AddMuzzleFlash(*shot.object, 1, 0.5f);
  shot.onFinished.Add(flash, [&flash] { flash.Show(Vec2(0)); });
  return shot;
}

// Two barrels: the first shot has no pause, and a list without any would never fire.
BaseDrone& BuildGatling(Object& object) {
  auto& drone = object.Add<BaseDrone>();
  for (const float side : {-0.11f, 0.11f}) {
    AddGun<VlyLinearShot>(drone,
                          {.bullet = player_bullets::kPellet, .speed = 17, .offset = {side, 0}});
  }
  return drone;
}

BaseDrone& BuildScatter(Object& object) {
  auto& drone = object.Add<BaseDrone>();
  auto& fan =
      AddGun<VlyNwayShot>(drone, {.bullet = player_bullets::kPellet, .count = 5, .speed = 14});
  // As many ways as bullets make a single volley; five ways at gaps of 11 degrees span 44.
  fan.ways = 5;
  fan.gap = 11;
  return drone;
}

BaseDrone& BuildMarksman(Object& object) {
  auto& drone = object.Add<BaseDrone>();
  // Drone3 sits beside the BaseDrone as a second component and needs the shot itself, not just the
  // controller that holds it.
  object.Add<Drone3>().gun =
      AddGun<VlyLinearLockOnShot>(drone, {.bullet = player_bullets::kTracer, .speed = 28});
  return drone;
}

BaseDrone& BuildTesla(Object& object) {
  auto& drone = object.Add<BaseDrone>();
  drone.lightBeam = AddLightning(object, kMuzzle, LaserType::LIGHTING_BULLET);
  // It removes a bullet in every frame, so a longer burst would leave nothing to dodge.
  drone.lightBeam->TimeLife = 1.5f;
  return drone;
}

BaseDrone& BuildRay(Object& object) {
  auto& drone = object.Add<Drone5>();
  drone.laser = AddLaser(object, kMuzzle, Side::Player);
  // The beam starts switched off, so it stays dark until something activates its object.
  drone.laser->object->SetActive(false);
  return drone;
}

BaseDrone& BuildCrescent(Object& object) {
  auto& drone = object.Add<BaseDrone>();
  AddGun<VlyLinearShot>(drone, {.bullet = player_bullets::kCrescent, .speed = 11});
  return drone;
}

BaseDrone& BuildMender(Object& object) {
  auto& drone = object.Add<BaseDrone>();
  drone.lightBeam = AddLightning(object, Vec2(0), LaserType::HEALTH);
  drone.lightBeam->TimeLife = 1;
  return drone;
}

// The ring's damage is fixed; the orbs that it throws grow with its level.
BaseDrone& BuildOrrery(Object& object) {
  constexpr int kOrbs = 8;
  constexpr float kOrbit = 0.85f;
  auto& drone = object.Add<Drone8>();
  // Eight orbs stand 45 degrees apart at the same distance from the centre: orb 2, for example, is
  // turned by 90.
  for (int i = 0; i < kOrbs; ++i) {
    Object& orb =
        object.AddChild("Orb", Rotated({0, kOrbit}, 360.0f * static_cast<float>(i) / kOrbs));
    auto& bullet = orb.Add<BaseBullet>();
    bullet.isFlashma = true;
    bullet.Damage = 30;
    // This has to come before the scaling below, which needs the picture that EquipBullet makes.
    EquipBullet(bullet, "shot_orbit", 0.2f, orders::kPlayerFire);
    bullet.AvatarSprite->object->SetLocalScale(0.8f);
    orb.layer = layers::kPlayerBullet;
    orb.SetActive(false);
    drone.lsBulet.emplace_back(bullet);
  }
  drone.weapon = AddShotCtrl(object, Vec2(0), Side::Player);
  AddShot<VlyLinearShot>(*drone.weapon, {.bullet = player_bullets::kOrb, .speed = 12});
  return drone;
}

// The position decides the number: the first entry is Drone 1. A missing entry would still compile
// and leave a null pointer at the end.
constexpr std::array<BaseDrone& (*)(Object&), kDroneCount> kKinds = {
    BuildGatling, BuildScatter,  BuildMarksman, BuildTesla,
    BuildRay,     BuildCrescent, BuildMender,   BuildOrrery};

void BuildDrone(Object& object, int number) {
  auto& rig = object.AddChild("Hull").Add<Skeleton>(fmt::format("drone{}", number), "idle",
                                                    orders::kPlayer);
  kKinds[number - 1](object).anim = AddLeaning(rig);
}

}  // namespace

void AddDroneTemplates(Catalog& catalog) {
  for (int number = 1; number <= kDroneCount; ++number) {
    // The number is captured by value, because a reference to the loop variable would dangle once
    // the loop has ended.
    AddPooled(catalog, fmt::format("Drone {}", number), 0,
              [number](Object& object) { BuildDrone(object, number); });
  }
}

}  // namespace ember
