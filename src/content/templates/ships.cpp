/*
 * Builds the six player ships from common parts, then hands each to its own arming function. The
 * common parts are the hull with its drone points, the hidden shield and the skill controller with
 * its rocket pattern. The arming function adds the ship's shooting layout, its weapon and, for
 * most, a special skill. The order matters: the hull reads the ship's number, and the arming
 * functions change the skill controller that was made just before. Registering the ships also
 * registers their drones and their fire.
 */
#include "content/templates/ships.h"

#include <array>

#include <fmt/format.h>

#include "battle/layers.h"
#include "battle/ship/player_aircraft.h"
#include "battle/ship/player_movement_controller.h"
#include "battle/ship/player_shield.h"
#include "battle/ship/player_skill_controller.h"
#include "content/templates/drones.h"
#include "content/templates/particles.h"
#include "content/templates/player_fire.h"
#include "content/templates/pooled.h"
#include "content/templates/ship_parts.h"
#include "content/templates/weapon_parts.h"
#include "weapons/layouts/weapon_way_shoot.h"
#include "weapons/patterns/bullet_pattern.h"

namespace ember {
namespace {

// Only the cockpit can be hit: wings may brush bullets.
constexpr float kHitRadius = 0.32f;
// More than four times the cockpit's radius, so a raised shield meets bullets well before the
// cockpit does.
constexpr float kShieldRadius = 1.42f;
// The right-hand point; the left one mirrors its x.
constexpr Vec2 kDronePoint{1.8f, -0.6f};
constexpr Vec2 kNose{0, 1.05f};
// The number of flames each gun gets, and so the most that can be lit at once.
constexpr int kMostMuzzles = 5;

// `ShipID` must be set before this runs, since it picks the skeleton: number 3 loads "ship3".
void AddHull(PlayerAircraft& ship) {
  Object& body = ship.object->AddChild("Body");
  ship.AvataObj = body;
  ship.DroneLeftPoint = body.AddChild("DroneLeft", {-kDronePoint.x, kDronePoint.y});
  ship.DroneRightPoint = body.AddChild("DroneRight", kDronePoint);

  auto& rig = body.AddChild("Hull").Add<Skeleton>(fmt::format("ship{}", ship.ShipID), "idle",
                                                  orders::kPlayer);
  ship.skeleteAsset = rig;
  ship.onHurt.Add(rig, [&rig] { rig.Flash(palette::kHostile, 0.2f); });

  constexpr float kUnfoldTime = 0.8f;
  Animator& animator = AddLeaning(rig);
  // Entering the state lowers the flag that led to it. Left raised, the rule from any state could
  // start the unfolding again.
  const auto unfold = [&rig, &animator] {
    animator.SetBool(ship_flags::kStart, false);
    rig.Play("start");
  };
  // The skeleton moves the picture itself, so the sampler is empty. The clip is there for its
  // length: after 0.8 s the ship passes to "level", and leaning can begin.
  animator.State({"start", kUnfoldTime, [](float) {}}, unfold)
      .When(Animator::kAnyState, ship_flags::kStart, true, "start")
      .After("start", "level");
  ship.object->Add<PlayerMovementController>().playerAnim = animator;

  // With a burst of 0 and no playing by itself, the emitter shows nothing until a pick-up asks it
  // for 7 sparks.
  auto& glitter = AddEmitter(body, OnDemand(Sparks(0, 330, Color::Hex(0xffd24a))));
  ship.onCollected.Add(glitter, [&glitter] { glitter.Emit(7); });
}

// The picture swells into place and shimmers; the trigger has its full size from the first frame.
void AddShield(PlayerAircraft& ship) {
  Object& shield = ship.object->AddChild("Shield");
  // Switched off before the parts are added, so that the clip, which plays on enabling, waits
  // until the shield is raised.
  shield.SetActive(false);
  shield.layer = layers::kPlayerUnit;
  shield.Add<CircleCollider>(kShieldRadius);
  shield.Add<PlayerShield>();
  auto& bubble = shield.Add<SpriteRenderer>("shield", orders::kEffect);
  ship.shield = bubble;

  // The clip does not loop, as that would repeat the swelling. It has to outlast the shield, or
  // the shimmer would stop early.
  constexpr float kLongerThanAnyShield = 10;
  const Curve<float> swell{{0, 0.4f}, {0.25f, 1, Ease::OutBack}};
  // `swell` is a local and is copied; `bubble` belongs to the ship and is held by reference.
  const auto shimmer = [&bubble, swell](float time) {
    bubble.artScale = swell.At(time) / kArtUnitsPerWorldUnit;
    // The opacity swings between 0.7 and 1, so the bubble never fades from sight.
    bubble.color.a = 0.85f + 0.15f * std::sin(time * 9);
  };
  shield.Add<ClipPlayer>().Add({"up", kLongerThanAnyShield, shimmer}).playOnEnable = "up";
}

// For guns that show a flash: each muzzle that fires lights a flame. Ships whose weapon is a bare
// `BulletPattern` skip this.
BulletPattern& AddPattern(PlayerAircraft& ship, std::string name, Vec2 position, float flashSize) {
  auto& pattern = ship.object->AddChild(std::move(name), position).Add<BulletPattern>();
  pattern.IsEnemy = false;
  MuzzleFlash& flash = AddMuzzleFlash(*pattern.object, kMostMuzzles, flashSize);
  pattern.onMuzzleFired.Add(flash, &MuzzleFlash::Show);
  return pattern;
}

// Hidden until the ship opens fire.
LaserBeam& AddShipLaser(PlayerAircraft& ship, Vec2 muzzle, float width) {
  LaserBeam& laser = AddLaser(*ship.object, muzzle, Side::Player, width);
  laser.object->SetActive(false);
  return laser;
}

// Every ship needs the skill pattern, since any can carry the rocket strike.
PlayerSkillController& AddSkills(PlayerAircraft& ship) {
  // Runs before the arming function, which may add a shot controller or a damage ring to these
  // skills, or reshape the rocket pattern.
  auto& skills = ship.object->Add<PlayerSkillController>();
  skills.player = ship;
  skills.playerSkill = ship.object->AddChild("SkillPattern", kNose).Add<BulletPattern>();
  skills.playerSkill->IsEnemy = false;
  return skills;
}

void ArmKestrel(PlayerAircraft& ship, PlayerSkillController&) {
  ship.object->Add<Ship1WayShoot>();
  ship.Weapon = AddPattern(ship, "Guns", kNose, 0.75f);
  ship.BulletID = player_bullets::kBolt;
}

// Class B keeps the muzzles and the laser that are set here.
void ArmLancer(PlayerAircraft& ship, PlayerSkillController& skills) {
  ship.object->Add<Ship2WayShoot>();
  ship.Weapon = AddPattern(ship, "Guns", {0, 0.95f}, 0.7f);
  ship.Weapon->MuzzlePositions = {{0.4f, -0.6f}, {-0.4f, -0.6f}};
  ship.BulletID = player_bullets::kNeedle;
  ship.playerLaser = AddShipLaser(ship, {0, 1}, 0.6f);

  skills.playerShoot = AddShotCtrl(*ship.object, kNose, Side::Player);
  auto& waves = AddShot<VlyWaveShot>(
      *skills.playerShoot, {.bullet = player_bullets::kBarrageWave, .count = 30, .speed = 15});
  waves.gap = 13;
  waves.swing = 6;
  waves._BetweenDelay = 0.18f;
  // The first place is left empty; the waves are at index 1.
  skills.lsShoot = {nullptr, waves};
}

void ArmHarrier(PlayerAircraft& ship, PlayerSkillController&) {
  ship.object->Add<Ship3WayShoot>();
  ship.Weapon = AddPattern(ship, "Guns", {0, 1.1f}, 0.7f);
  ship.BulletID = player_bullets::kDart;
}

// One touch of the ring does no more than two frames of a beam, so it leaves a field around the
// ship that touches anew in every frame.
void AddLingeringField(ParticalEffect& ring) {
  // Shares the ring's holder, so switching that on starts both the ring and this field. `ring`
  // must already sit on its object.
  constexpr float kRadius = 7;
  constexpr float kSeconds = 2;
  Object& holder = *ring.object;
  auto& field = holder.Add<CircleCollider>(kRadius);
  const auto touchAnew = [&field](float) {
    // Off and on again within one frame, so that whatever is inside counts as a new touch.
    field.SetEnabled(false);
    field.SetEnabled(true);
  };
  // At the end of the clip the whole holder goes off, which also readies it: the next time it is
  // switched on, the clip plays from the start.
  const auto switchOff = [&holder] { holder.SetActive(false); };
  holder.Add<ClipPlayer>()
      .Add({.name = "field",
            .length = kSeconds,
            .sample = touchAnew,
            .cues = {{kSeconds, switchOff}}})
      .playOnEnable = "field";

  constexpr float kRippleLife = 0.55f;
  // Ripples stop being born one lifetime before the field ends: the last appears at about 1.45 s
  // and has faded by 2 s, so none is cut off. At 5 a second that makes about seven. Each grows to
  // 15.4 world units across, a little wider than the field's 14.
  AddEmitter(holder, {.sprite = "damage_ring",
                      .look = Look::Additive,
                      .duration = kSeconds - kRippleLife,
                      .rate = 5,
                      .life = kRippleLife,
                      .rotation = {0, 360},
                      .size = 2.2f * kRadius * kArtUnitsPerWorldUnit,
                      .sizeOverLife = {{0, 0.1f}, {0.4f, 0.7f}, {1, 1}},
                      .alphaOverLife = {{0, 0.7f}, {0.6f, 0.35f}, {1, 0}}});
  // Comes last, and keeps the field from running before the skill is used.
  holder.SetActive(false);
}

// Classes D and C fire the side beams, B adds the third, and A lays the fourth over the heavy
// fifth.
void ArmPrism(PlayerAircraft& ship, PlayerSkillController& skills) {
  ship.object->Add<Ship4WayShot>();
  ship.Weapon = ship.object->Add<BulletPattern>();
  ship.classShip = 2;
  // The places follow the order told above: two mirrored side beams, then three from the nose, the
  // last of them more than twice as wide.
  ship.playerLaserBeam = {AddShipLaser(ship, {-0.45f, 0.6f}, 0.4f),
                          AddShipLaser(ship, {0.45f, 0.6f}, 0.4f), AddShipLaser(ship, kNose, 0.4f),
                          AddShipLaser(ship, kNose, 0.4f), AddShipLaser(ship, kNose, 0.9f)};

  // The ring has to exist first, because the field is built onto its object.
  skills.partical = AddDamageRing(*ship.object);
  AddLingeringField(*skills.partical);
}

void ArmHornet(PlayerAircraft& ship, PlayerSkillController& skills) {
  ship.object->Add<Ship5WayShot>();
  ship.Weapon = ship.object->Add<BulletPattern>();
  ship.classShip = 3;

  constexpr float kHalfCycle = 0.4f;
  constexpr float kStagger = 0.05f;
  VlyShotCtrl& launcher = AddShotCtrl(*ship.object, {0, 0.55f}, Side::Player);
  ship.playerMissile = launcher;
  // Both shots below start from this one setup and differ only in what is set after `AddShot`.
  const ShotSetup missile{.bullet = player_bullets::kSwarmMissile, .speed = 7, .pause = kHalfCycle};
  auto& swarm = AddShot<VlyHomingShot>(launcher, missile);
  swarm._BetweenDelay = kStagger;
  swarm._HomingAngleSpeed = 260;
  swarm._AccelerationSpeed = 20;
  // The pods on the two wings take turns.
  const auto swapPods = [&pod = *swarm.object](float time) {
    // The pod is on the left for the first 0.05 s of each 0.1 s loop and on the right for the
    // rest. The step equals the swarm's `_BetweenDelay`, so change both through `kStagger`.
    pod.SetLocalPosition({time < kStagger ? -0.55f : 0.55f, 0});
  };
  swarm.object->Add<ClipPlayer>().Add({"pods", 2 * kStagger, swapPods, true}).playOnEnable = "pods";

  // The swarm holds its fire without a target ahead. The nose never does.
  auto& nose = AddShot<VlyLinearShot>(launcher, missile);
  nose._BulletNum = 2;
  nose._BetweenDelay = kHalfCycle;
  nose._AccelerationSpeed = 20;

  // Reshapes the pattern that `AddSkills` made: 35 bullets, 7 at once, make five fans.
  BulletPattern& fan = *skills.playerSkill;
  fan.NumSimultaneousBullets = 7;
  fan.TotalBullets = 35;
  fan.DistanceGap = 0.25f;
  fan.FireRate = 0.35f;
}

void ArmBastion(PlayerAircraft& ship, PlayerSkillController& skills) {
  ship.object->Add<Ship6WayShot>();
  ship.Weapon = AddPattern(ship, "Cannon", kNose, 1.35f);

  skills.playerShoot = AddShotCtrl(*ship.object, kNose, Side::Player);
  auto& salvo = AddShot<VlyNwayShot>(
      *skills.playerShoot, {.bullet = player_bullets::kSiegeShell, .count = 12, .speed = 6});
  salvo.gap = 12;
  salvo.edgeLag = 0.25f;
  salvo._BetweenDelay = 0.42f;
  salvo._AccelerationSpeed = 10;
}

using Arm = void (*)(PlayerAircraft&, PlayerSkillController&);
// Indexed by ship number less one, so the order here is the order of the ships. An extra entry
// fails to compile, but a missing one would leave a null pointer.
constexpr std::array<Arm, kShipCount> kArms = {ArmKestrel, ArmLancer, ArmHarrier,
                                               ArmPrism,   ArmHornet, ArmBastion};

void BuildShip(Object& object, int number) {
  object.tag = tags::kPlayer;
  object.layer = layers::kPlayerUnit;
  object.Add<CircleCollider>(kHitRadius);
  auto& ship = object.Add<PlayerAircraft>();
  ship.ShipID = number;
  AddHull(ship);
  AddShield(ship);
  // `AddSkills` is an argument, so it has finished before the arming function starts.
  kArms[number - 1](ship, AddSkills(ship));
}

}  // namespace

void AddShipTemplates(Catalog& catalog) {
  for (int number = 1; number <= kShipCount; ++number) {
    // Nothing is stocked, since a battle needs few of the six. `number` is copied because the
    // builder runs after the loop has moved on.
    AddPooled(catalog, fmt::format("Ship0{}", number), 0,
              [number](Object& object) { BuildShip(object, number); });
  }
  AddDroneTemplates(catalog);
  AddPlayerFireTemplates(catalog);
}

}  // namespace ember
