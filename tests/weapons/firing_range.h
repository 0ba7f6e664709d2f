// A fixture for weapons: an empty playfield with the real bullets and effects, and a ship and
// enemies that do nothing but count the damage that they take.
#pragma once

#include "battle/field/ui_controller.h"
#include "battle/layers.h"
#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "content/templates/effects.h"
#include "content/templates/enemy_shots.h"
#include "content/templates/pooled.h"
#include "content/templates/weapon_parts.h"
#include "engine/physics/physics.h"
#include "support/data_test.h"
#include "weapons/effects/effect_controller.h"

namespace ember {

class FiringRange : public DataTest {
 protected:
  // The empty overrides keep PlayerAircraft's own start, frame and contact code from running, so
  // the ship stays where a test puts it. Hits only add up in taken.
  struct Ship : PlayerAircraft {
    void Awake() override {}
    void Update() override {}
    void OnTriggerEnter(Collider&) override {}
    void OnHit(float damage, BaseUnit*) override { taken += damage; }
    float taken = 0;
  };
  // Hit points are left alone, so an enemy survives hits of whatever size and taken can go on
  // growing over several of them.
  struct Dummy : BaseEnemy {
    void OnHit(float damage, bool) override { taken += damage; }
    float taken = 0;
  };

  void SetUp() override {
    DataTest::SetUp();
    AddEnemyShotTemplates(engine->Catalog());
    AddEffectTemplates(engine->Catalog());
    // Limits what player bullets collide with to the layers in this mask, which the bare engine of
    // a test has to be told.
    Physics::Get().SetCollides(layers::kPlayerBullet, layers::kTouchedByPlayerBullet);

    // The scene stays asleep until all its components are added and the field and the sample
    // player are set. Activating it earlier would wake UnitController without them.
    Object& scene = Asleep(Vec2(0));
    scene.Add<UIController>();
    AddObjectPool(scene);
    scene.Add<EffectController>();
    auto& units = scene.Add<UnitController>();
    units.SpawnField = scene.AddChild("SpawnField");
    // The same ship goes to UnitController and to the fixture, so a test reads the damage of the
    // ship that the weapons know.
    units.SamplePlayer = ship = AddTarget<Ship>({0, -6}, tags::kPlayer, layers::kPlayerUnit);
    scene.SetActive(true);
  }

  // To be built on and then activated, as a template would be.
  Object& Asleep(Vec2 position) {
    Object& made = NewObject("Mount", position);
    made.SetActive(false);
    return made;
  }

  Dummy& AddEnemy(Vec2 position) {
    auto& enemy = AddTarget<Dummy>(position, tags::kUnit, layers::kEnemyUnit);
    // Listing the enemy in the squad makes it known to code that walks this list, besides code
    // that meets its collider. It needs the Instance that SetUp has woken.
    UnitController::Instance->lsObjInSquad.emplace_back(enemy);
    return enemy;
  }

  // Fires one orb with 7 damage straight from a shot of its own, with no controller. Pausing is
  // switched on for each flight, so the times in flight decide what it does.
  VlyBullet& Fire(Vec2 position, const Flight& flight, int type = bullet_type::kPlain) {
    auto& shot = NewObject("Shot", position).Add<VlyLinearShot>();
    shot._BulletPrefab = enemy_bullets::kOrb;
    shot.type = type;
    shot.dame = 7;
    shot._AccelerationSpeed = flight.acceleration;
    shot._UsePauseAndResume = true;
    shot._PauseTime = flight.pauseTime;
    shot._ResumeTime = flight.resumeTime;
    VlyBullet* bullet = shot.GetBullet();
    shot.ShotBullet(bullet, flight.speed, flight.angle, flight.steering);
    return *bullet;
  }

  // Oldest first.
  static std::vector<VlyBullet*> Bullets() {
    // Looks only below the field, so a bullet that has been moved away from it is not listed.
    return UnitController::Field()->GetAllInChildren<VlyBullet>();
  }

  Ref<Ship> ship;

 private:
  // Unit must offer IsActive and Data.CurrentHP, as both types above do. Both are set here so that
  // the target starts as an active unit with 1 hit point.
  template <class Unit>
  Unit& AddTarget(Vec2 position, std::string_view tag, Layer layer) {
    Object& body = NewObject("Target", position);
    body.tag = tag;
    body.layer = layer;
    body.Add<CircleCollider>(0.35f);
    auto& unit = body.Add<Unit>();
    unit.IsActive = true;
    unit.Data.CurrentHP = 1;
    return unit;
  }
};

}  // namespace ember
