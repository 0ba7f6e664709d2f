/*
 * Supplies the weapon parts that ships, drones and enemies are armed with: shot controllers and
 * their bullets, lasers, curved beams, lightning and the damage ring. The side passed in decides
 * direction, colour, drawing order and what is hit. A controller must know its side before shots
 * are listed, since each shot copies it. Lasers and rings are put together with their emitters
 * waiting, and the weapon's own component holds the references through which they are played.
 */
#include "content/templates/weapon_parts.h"

#include "battle/layers.h"
#include "content/templates/beam_parts.h"
#include "content/templates/particles.h"
#include "engine/core/engine.h"

namespace ember {
namespace {

// Long enough to cross the field from any corner.
constexpr float kLaserReach = 26;
// Both the length of the state and the span of the widening, so the line is at its widest just as
// the beam starts.
constexpr float kChargeSeconds = 0.5f;
// The glow's scale is about the beam's length, and its picture is to be a short flame.
constexpr Vec2 kMuzzleFlameScale{0.8f, 0.025f};

// Between the end of the warning and the beam itself: a flashing line that fills out.
void AddChargingAnimation(LaserBeam& laser, Animator& animator) {
  auto& tell = AddBeamLine(laser.object->AddChild("Charge"), "beam_laser", 0, palette::kHostile,
                           orders::kEnemyFire - 1);
  AddSheath(tell, tell.sortingOrder).coreWidth = 0;
  // Points are kept relative to the laser, so the line moves and turns with it. The far end is
  // read from `laserDirPoint`, which must be set by now.
  tell.useWorldSpace = false;
  tell.points = {Vec2(0), laser.laserDirPoint->LocalPosition()};
  const auto flash = [&tell](float time) {
    constexpr float kFlashesPerSecond = 10;
    // Widens evenly: 0.2 at the start, 0.4 at 0.25 s and 0.6 at the end.
    tell.SetWidth(Lerp(0.2f, 0.6f, time / kChargeSeconds));
    // Each tenth of a second is half bright and half dim, which gives five flashes in one charge.
    tell.color.a = glm::fract(time * kFlashesPerSecond) < 0.5f ? 1 : 0.45f;
  };
  const auto hide = [&tell] { tell.SetEnabled(false); };
  // The line shows only in "charge". Lowering the flag leads to "rest" from any state, so a laser
  // stopped in mid-charge hides its line, and the next start charges in full.
  animator.State("rest", hide)
      .State({"charge", kChargeSeconds, flash}, [&tell] { tell.SetEnabled(true); })
      .State("fire", hide)
      .When(Animator::kAnyState, LaserBeam::kStartFlag, false, "rest")
      .When("rest", LaserBeam::kStartFlag, true, "charge")
      .After("charge", "fire");
}

// The flame is a child of the glow, so its tiny y factor undoes the stretching of its parent: with
// the glow at 26, the flame's y scale is 0.65.
Object& AddMuzzleFlame(Object& laser, Color color, int order) {
  Object& glow = laser.AddChild("Glow");
  auto& flame = glow.AddChild("Flame").Add<SpriteRenderer>("fx_muzzle", order);
  flame.object->SetLocalScale(kMuzzleFlameScale);
  flame.look = Look::Additive;
  flame.color = color;
  return glow;
}

}  // namespace

VlyShotCtrl& AddShotCtrl(Object& parent, Vec2 muzzle, Side side) {
  auto& controller = parent.AddChild("ShotCtrl", muzzle).Add<VlyShotCtrl>();
  controller.isEnemy = side == Side::Enemy;
  // Stays quiet until something tells it to shoot.
  controller._StartOnAwake = false;
  return controller;
}

void ListShot(VlyShotCtrl& controller, VlyBaseShot& shot, const ShotSetup& setup) {
  shot._BulletPrefab = setup.bullet;
  shot._BulletNum = setup.count;
  shot._BulletSpeed = setup.speed;
  shot.dame = setup.damage;
  shot.isEnemy = controller.isEnemy;
  // Only volley shots have an angle to set; for other kinds the cast gives null and the step is
  // skipped.
  if (auto* aimed = dynamic_cast<VlyVolleyShot*>(&shot)) {
    aimed->_Angle = controller.isEnemy ? kStraightDown : 0;
  }
  // The pause is kept in the controller's list and not in the shot.
  controller._ShotList.push_back({shot, setup.pause});
}

// Both sides share one tag and one layer, so `isEnemy` is what tells their bullets apart. The
// rules are returned so that the caller can add piercing or scale the skin.
VlyBullet& BuildShotBullet(Object& bullet, std::string_view sprite, float hitRadius, Side side) {
  const bool isEnemy = side == Side::Enemy;
  bullet.tag = tags::kBullets;
  bullet.layer = layers::kGameplay;
  bullet.Add<CircleCollider>(hitRadius).projectile = true;
  auto& rules = bullet.Add<VlyBullet>();
  rules.isEnemy = isEnemy;
  rules.AvatarSprite = bullet.AddChild("Skin").Add<SpriteRenderer>(
      sprite, isEnemy ? orders::kEnemyFire : orders::kPlayerFire);
  return rules;
}

LaserBeam& AddLaser(Object& parent, Vec2 muzzle, Side side, float width) {
  const bool isEnemy = side == Side::Enemy;
  // Enemy beams lie just under enemy bullets, so that they hide none. The player's lie above the
  // player's own fire.
  const int order = isEnemy ? orders::kEnemyFire - 1 : orders::kPlayerFire + 6;
  const Color color = isEnemy ? palette::kHostile : palette::kFriendly;

  Object& holder = parent.AddChild("Laser", muzzle);
  auto& line = AddBeamLine(holder, "beam_laser", width, color, order);
  AddSheath(line, order);
  auto& animator = holder.Add<Animator>();

  auto& laser = holder.Add<LaserBeam>();
  laser.lineRenderer = line;
  laser.rayInstantiatePos = holder;
  // The end point is straight ahead at full reach: up for the player, down for an enemy.
  laser.laserDirPoint = holder.AddChild("End", {0, isEnemy ? -kLaserReach : kLaserReach});
  laser.LaserDir = isEnemy ? LASER_DIRECTION::Down : LASER_DIRECTION::Top;
  laser.enemyHitLayer = {isEnemy ? layers::kPlayerUnit : layers::kEnemyUnit};
  laser.raySize = kLaserReach;
  laser.timeLaserLife = Time::kFixedDelta;
  // Much faster, and the ripples would seem to stand still or run backwards.
  laser.textureScrollSpeed = 2;
  laser.laserGlow = AddMuzzleFlame(holder, color, order);
  // Looked up while the laser is being built, so "LaserHit" must be in the catalog by then.
  laser.laserHitEmitter = Engine::Get().Catalog().FindTemplate("LaserHit");
  // No burst, only 24 sparks a second for as long as it is told to play.
  laser.laserMeltEmitter = AddEmitter(holder, OnDemand(Looped(Sparks(0, 150, color), 24)));
  // Last, since the charging line needs the end point set above. The player's lasers get no
  // warning, and their animator no states.
  if (isEnemy) AddChargingAnimation(laser, animator);
  return laser;
}

MagicBeamScript& AddMagicBeam(Object& parent, Vec2 muzzle) {
  auto& beam = parent.AddChild("MagicBeam", muzzle).Add<MagicBeamScript>();
  beam.textureLengthScale = 1.6f;
  beam.textureScrollSpeed = 4;
  return beam;
}

LightingBeam& AddLightning(Object& parent, Vec2 muzzle, LaserType type) {
  constexpr int kOrder = orders::kEffect;
  const Color color = type == LaserType::HEALTH ? palette::kHealing : palette::kFriendly;

  Object& holder = parent.AddChild("Lightning", muzzle);
  auto& beam = holder.Add<LightingBeam>();
  beam.type = type;
  beam.textureLengthScale = 1.6f;
  beam.line = AddBolt(holder, 0.8f, color, kOrder);
  // Half transparent, because at 20 flashes a second several overlap.
  beam.beamStart = AddEmitter(holder, OnDemand(Looped(Flash(30, color.WithAlpha(0.5f)), 20)));
  return beam;
}

ParticalEffect& AddDamageRing(Object& parent, float maxRadius) {
  Object& holder = parent.AddChild("DamageRing");
  holder.layer = layers::kPlayerBullet;
  // Starts with no size; `ParticalEffect` widens it up to `maxRadius`.
  holder.Add<CircleCollider>(0.0f);
  auto& ring = holder.Add<ParticalEffect>();
  ring.MaxRadius = maxRadius;

  // The first wave keeps pace with the trigger. The slower ones let the eye catch up.
  const float width = 2 * maxRadius * kArtUnitsPerWorldUnit;
  // The time the trigger takes to reach full size. The first wave lives exactly that long and
  // grows evenly to the full diameter, so picture and trigger arrive together.
  const float seconds = maxRadius / ParticalEffect::kGrowth;
  const auto wave = [](float size, float life) {
    return OnDemand({.sprite = "damage_ring",
                     .look = Look::Additive,
                     .burst = 1,
                     .life = life,
                     .size = size,
                     .sizeOverLife = {{0, 0.03f}, {1, 1}},
                     .alphaOverLife = {{0, 0.9f}, {0.5f, 0.6f}, {1, 0}}});
  };
  ring.par = AddEmitter(holder, wave(width, seconds));
  // `par` is the one emitter the ring keeps, so the others hang under its object.
  Object& echoes = *ring.par->object;
  // Smaller and longer-lived, so slower: this one spreads at about 37% of the first wave's speed,
  // the next at 12.5%.
  AddEmitter(echoes, wave(width * 0.55f, seconds * 1.5f));
  AddEmitter(echoes, wave(width * 0.25f, seconds * 2));
  AddEmitter(echoes, OnDemand(Flash(260, palette::kFriendly, 0.3f)));
  AddEmitter(echoes, OnDemand(Sparks(36, 1500, palette::kFriendly)));
  return ring;
}

}  // namespace ember
