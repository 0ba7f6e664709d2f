/*
 * Builds the templates of the player's bullets, missiles and shell bursts, and registers each with
 * its startup stock. A builder puts the rules and the trigger on the root. Most keep the picture
 * on a child, so that scaling the skin leaves the hit radius alone. A streak then hangs under the
 * skin, while a trail hangs under the root. Rockets and shells name their impact effect by string,
 * so that name must match a registered template.
 */
#include "content/templates/player_fire.h"

#include "battle/layers.h"
#include "content/templates/bullet_parts.h"
#include "content/templates/particles.h"
#include "content/templates/pooled.h"
#include "content/templates/weapon_parts.h"
#include "weapons/bullets/missiles.h"

namespace ember {
namespace {

using namespace player_bullets;

// Used both by the shell's `impactBullet` and by the registration at the end, so the two can't
// drift apart.
constexpr std::string_view kShellBurst = "ShellBurst";
// The player's fire must never outshine the enemies'.
constexpr Color kDimmed{1, 1, 1, 0.94f};
// One below the bullets, so that no wake covers a skin.
constexpr int kWakeOrder = orders::kPlayerFire - 1;

// A straight streak of light behind a bullet that does not turn. Measures are in the skin's units.
void AddStreak(SpriteRenderer& skin, Vec2 size, float alpha = 0.4f) {
  // Set back by 22% of its length, so that most of the light lies behind the bullet: a streak 1.5
  // long is centred 0.33 back. As a child of the skin it is stretched by the skin's scale too.
  auto& streak = skin.object->AddChild("Streak", {0, -size.y * 0.22f})
                     .Add<SpriteRenderer>("fx_glow", kWakeOrder);
  // The scale is a ratio to the picture's own size, so it can only be worked out when the picture
  // is there.
  if (streak.sprite != nullptr) {
    streak.object->SetLocalScale(size * kArtUnitsPerWorldUnit / streak.sprite->size);
  }
  streak.look = Look::Additive;
  streak.color = palette::kFriendly.WithAlpha(alpha);
  // The skin is dimmed here and not in the builders, so a bullet that takes a trail in place of a
  // streak is not dimmed.
  skin.color = kDimmed;
}

// The exhaust of a missile, which shows its curve.
void AddTrail(Object& missile, float tail, float width, float seconds) {
  // Starts at the missile's rear, narrows to 30% of its width and fades out over `seconds`.
  auto& trail = missile.AddChild("Trail", {0, -tail}).Add<TrailRenderer>();
  trail.sprite = GetSprite("beam_glow");
  trail.sortingOrder = kWakeOrder;
  trail.look = Look::Additive;
  trail.time = seconds;
  trail.startWidth = width;
  trail.endWidth = width * 0.3f;
  trail.gradient = {.colors = {{0, Color::Hex(0xbfeeff)}, {0.4f, Color::Hex(0x3f8cff)}},
                    .alphas = {{0, 0.8f}, {1, 0}}};
}

// The result runs later, when these arguments are gone, so it copies them. The copy of `sprite` is
// still only a view: pass a literal or other text that lasts.
Builder PlainBullet(std::string_view sprite, float hitRadius, Vec2 streak) {
  return [=](Object& object) {
    auto& bullet = object.Add<BaseBullet>();
    EquipBullet(bullet, sprite, hitRadius, orders::kPlayerFire);
    bullet.AvatarSprite->object->SetLocalScale(Vec2(1.45f, 1.25f));
    AddStreak(*bullet.AvatarSprite, streak);
  };
}

// It stands in for up to five guns, so it strikes twice as it passes: with its head and its tail.
void BuildPowerShot(Object& object) {
  auto& bullet = object.Add<BulletSkill>();
  bullet.isFlashma = bullet.isB3 = true;
  EquipBullet(bullet, "shot_power", 0.6f, orders::kPlayerFire);
  bullet.AvatarSprite->object->SetLocalScale(1.35f);
  AddStreak(*bullet.AvatarSprite, {1.6f, 2.8f}, 0.5f);
  // The second trigger is centred 0.6 behind the first and reaches 1.05 back.
  auto& tail = object.Add<CircleCollider>(0.45f);
  tail.offset = {0, -0.6f};
  tail.projectile = true;
}

void BuildRocket(Object& object) {
  auto& bullet = object.Add<BulletSkill>();
  bullet.isFlashma = bullet.isParticalBullet = true;
  bullet.impactBullet = "RocketImpact";
  EquipBullet(bullet, "missile_rocket", 0.26f, orders::kPlayerFire);
  bullet.AvatarSprite->object->SetLocalScale(0.8f);
  AddTrail(object, 0.3f, 0.8f, 0.3f);
}

void BuildShell(Object& object) {
  auto& bullet = object.Add<BaseBullet>();
  bullet.isParticalBullet = true;
  bullet.impactBullet = kShellBurst;
  EquipBullet(bullet, "shot_heavy", 0.42f, orders::kPlayerFire);
  bullet.AvatarSprite->object->SetLocalScale(1.25f);
  AddStreak(*bullet.AvatarSprite, {1, 2.4f}, 0.45f);
}

// A small damage ring: it deals the ship's damage again, to the target and to its neighbours.
void BuildShellBurst(Object& effect) {
  effect.layer = layers::kPlayerBullet;
  // The trigger starts with no size, and `ParticalEffect` grows it.
  effect.Add<CircleCollider>(0.0f).projectile = true;
  effect.Add<ParticalEffect>().MaxRadius = 0.5f;  // One step of growth: a radius of 1.
  AddEmitter(effect, Flash(110, palette::kFriendly));
  AddEmitter(effect, Shockwave(150, palette::kFriendly));
  AddEmitter(effect, Sparks(7, 420, palette::kFriendly));
}

// Put together by hand: unlike the other missiles, it has its picture on the root, with no skin
// child to scale.
void BuildHomingMissile(Object& object) {
  object.layer = layers::kPlayerBullet;
  object.Add<Body>();
  object.Add<CircleCollider>(0.25f).projectile = true;
  object.Add<SpriteRenderer>("missile_homing", orders::kPlayerFire);
  AddTrail(object, 0.25f, 0.36f, 0.3f);
  auto& missile = object.Add<BulletHomeMisile>();
  missile.speed = 12;
  missile.rotaSpeed = 520;
}

void BuildSwarmMissile(Object& object) {
  // Only the skin is enlarged; the hit radius stays 0.25. The speed comes from the shot that fires
  // it.
  BuildShotBullet(object, "missile_swarm", 0.25f, Side::Player)
      .AvatarSprite->object->SetLocalScale(1.5f);
  AddTrail(object, 0.2f, 0.3f, 0.16f);
}

// One row for each bullet that differs from the others only in numbers and picture. `streak` is
// multiplied by `scale`: the barrage wave's streak, 1.4 wide at a scale of 1.6, is 2.24 wide in
// the end.
struct ShotBulletLook {
  std::string_view name;
  int stock;
  std::string_view sprite;
  float scale;
  float hitRadius;
  Vec2 streak;
  bool pierces = false;
};

// Rows that leave out the last value do not pierce.
constexpr ShotBulletLook kShotBullets[] = {
    {kBarrageWave, 24, "shot_wave", 1.6f, 0.75f, {1.4f, 1.1f}, true},
    {kSiegeShell, 12, "shot_siege", 1, 0.55f, {1.8f, 3.6f}, true},
    {kPellet, 32, "shot_pellet", 1.25f, 0.14f, {0.36f, 0.9f}},
    {kTracer, 8, "shot_tracer", 1.25f, 0.22f, {0.45f, 2}},
    {kCrescent, 4, "shot_wave", 1, 0.5f, {1.3f, 1.1f}, true},
    {kOrb, 6, "shot_orbit", 1, 0.25f, {0.7f, 1.2f}},
};

void BuildLook(Object& object, const ShotBulletLook& look) {
  VlyBullet& bullet = BuildShotBullet(object, look.sprite, look.hitRadius, Side::Player);
  bullet.isFlashMa = look.pierces;
  bullet.AvatarSprite->object->SetLocalScale(look.scale);
  AddStreak(*bullet.AvatarSprite, look.streak);
}

}  // namespace

void AddPlayerFireTemplates(Catalog& catalog) {
  AddPooled(catalog, kBolt, 48, PlainBullet("shot_bolt", 0.18f, {0.45f, 1.5f}));
  AddPooled(catalog, kNeedle, 24, PlainBullet("shot_needle", 0.18f, {0.4f, 1.9f}));
  AddPooled(catalog, kDart, 24, PlainBullet("shot_dart", 0.2f, {0.5f, 1.4f}));
  AddPooled(catalog, kPowerShot, 18, BuildPowerShot);
  AddPooled(catalog, kRocket, 9, BuildRocket);
  AddPooled(catalog, kShell, 36, BuildShell);
  AddPooled(catalog, kShellBurst, 24, BuildShellBurst);
  AddPooled(catalog, kHomingMissile, 16, BuildHomingMissile);
  AddPooled(catalog, kSwarmMissile, 32, BuildSwarmMissile);
  for (const ShotBulletLook& look : kShotBullets) {
    // The builder keeps a reference to its row. That holds because the table lives as long as the
    // program; a local table would leave it dangling.
    AddPooled(catalog, look.name, look.stock, [&look](Object& object) { BuildLook(object, look); });
  }
}

}  // namespace ember
