/*
 * Builds the pooled enemy templates from the table kKinds. BuildEnemy does what the kinds share,
 * which is tag, layer, first picture, collider and health bar, and then calls the kind's equip
 * function for engines, weapons and special parts. The equip functions rely on the avatar being
 * set already, and some replace what the shared part has set, so they must run last. Places come
 * from the artist's sheet through Art, with the enemy's front at the bottom.
 */
#include "content/templates/enemies.h"

#include <fmt/format.h>

#include "battle/enemies/enemy_looks.h"
#include "battle/layers.h"
#include "content/templates/enemy_parts.h"
#include "content/templates/enemy_shots.h"
#include "content/templates/pooled.h"
#include "content/templates/weapon_parts.h"
#include "engine/physics/collider.h"
#include "weapons/bosses/gun_boss.h"

namespace ember {
namespace {

using namespace enemy_id;

constexpr int kLiveries = 4;
constexpr float kFirstShotDelay = 1.2f;
constexpr float kBarClearance = 0.3f;
constexpr Color kExhaust = Color::Hex(0xff8a3c);

// A hitSize of zero leaves out the collider, the health bar and its clearance, so the unit itself
// can't be hit; its parts may still be targets.
struct Kind {
  int id;
  int poolSize;
  Vec2 hitSize;  // In world units, a little less than the hull.
  void (*equip)(BaseEnemy&);
};

// From a place on the artist's sheet, where y points down.
constexpr Vec2 Art(float x, float y) {
  // Flipping y puts Art(0, 32), a muzzle, below the centre and Art(0, -26), an engine, above it.
  return {x / kArtUnitsPerWorldUnit, -y / kArtUnitsPerWorldUnit};
}

// Every picture added here also gets a hit flash, so a unit with two pictures lights up in both.
SpriteRenderer& AddPicture(BaseEnemy& enemy, std::string_view sprite, int order = orders::kEnemy) {
  auto& picture = enemy.object->AddChild("Picture").Add<SpriteRenderer>(sprite, order);
  AddHitFlash(enemy, picture);
  return picture;
}

void MakeTarget(BaseEnemy& enemy, Vec2 hitSize) {
  enemy.object->Add<CapsuleCollider>(hitSize);
  // The bar sits 0.3 above the top edge: for the gunship at 1.0 / 2 + 0.3 = 0.8. Its width is 0.75
  // of the hull's but at least 0.8, which the dart needs, as 1.0 would give 0.75.
  AddHealthBar(enemy, {0, hitSize.y / 2 + kBarClearance}, std::max(hitSize.x * 0.75f, 0.8f));
  // AddHealthBar must have run, since it sets heathObj.
  enemy.heathObj->Get<FloatingBar>()->hiddenWhenFull = true;
}

// `fittings` is the name of the four sprites without their number.
void MatchLivery(SpriteRenderer& fitting, std::string_view fittings, SpriteRenderer& hull, int id) {
  auto& livery = fitting.object->Add<Livery>();
  livery.hull = hull;
  livery.fitting = fitting;
  // Pairs the hull's sprite of a number with the fitting's sprite of the same number, as
  // "turret_gun_2" with the hull's second. Another livery needs a higher kLiveries and a sprite
  // for both.
  for (int number = 1; number <= kLiveries; ++number) {
    livery.matches.push_back({GetSprite(fmt::format("{}-{}", id, number)),
                              GetSprite(fmt::format("{}{}", fittings, number))});
  }
}

// A flickering plume behind the hull; at x = 0 one, otherwise a pair.
void AddEngines(BaseEnemy& enemy, Vec2 nozzle, float size) {
  for (const float side : {-1.0f, 1.0f}) {
    // The plume is a child of the picture's object and so follows its turns, which is why the
    // avatar has to exist first. At 36 particles a second that live up to 0.24 seconds, about 9
    // are alive at once, within the limit of 10.
    enemy.avatar->object->AddChild("Engine", nozzle * Vec2(side, 1))
        .Add<ParticleSystem>(
            ParticleSettings{.sprite = "fx_glow",
                             .look = Look::Additive,
                             .loop = true,
                             .rate = 36,
                             .maxParticles = 10,
                             .spread = 8,
                             .life = {0.16f, 0.24f},
                             .speed = size * 4,
                             .size = size,
                             .sizeOverLife = {{0, 1}, {1, 0.35f}},
                             .colorOverLife = {{0, Color::Hex(0xffd9a0)}, {0.4f, kExhaust}},
                             .alphaOverLife = {{0, 0.8f}, {1, 0}},
                             .sortingOrder = orders::kEnemy - 1});
    // Both sides would give the same place, and a second additive plume there would just double
    // the glow.
    if (nozzle.x == 0) break;
  }
}

// Adds the controller and the muzzle but no shot. Kinds with a fixed armament append theirs with
// AddEnemyShot; the returned reference is there for that.
VlyShotCtrl& AddWeapon(BaseEnemy& enemy, Vec2 muzzle) {
  enemy.weapon = AddShotCtrl(*enemy.object, muzzle, Side::Enemy);
  enemy.weapon->_StartOnAwakeDelay = kFirstShotDelay;
  enemy.shootPoint = enemy.object->AddChild("Muzzle", muzzle);
  return *enemy.weapon;
}

// The second weapon of a capital ship: a gun on each wing, firing in turn.
void AddWingGuns(BaseEnemy& enemy, Vec2 muzzle, EnemyShot shot, float speed, float pause) {
  // The controller sits at the centre and the shots are moved out to the wings, mirrored in x.
  // Being separate from the first weapon, it keeps its own pause.
  enemy.weapon2 = AddShotCtrl(*enemy.object, Vec2(0), Side::Enemy);
  for (const float side : {-1.0f, 1.0f}) {
    AddEnemyShot(*enemy.weapon2, shot, speed, pause)
        .object->SetLocalPosition(muzzle * Vec2(side, 1));
  }
}

void EquipDart(BaseEnemy& enemy) { AddEngines(enemy, Art(0, -20), 30); }

void EquipGunship(BaseEnemy& enemy) {
  AddEngines(enemy, Art(0, -26), 34);
  AddWeapon(enemy, Art(0, 32));
}

void EquipBomber(BaseEnemy& enemy) {
  AddEngines(enemy, Art(16, -24), 30);
  AddWeapon(enemy, Art(0, 33));
}

// The whole unit turns to the player, and the bunker turns back.
void EquipTurret(BaseEnemy& enemy) {
  enemy.LookAt = MoveOrientation::Target;
  // The bunker must be saved before the gun takes over as avatar, or the reference to it would be
  // lost. The gun's order is 2 above the hull because the hull's glare already takes the one
  // between.
  enemy.avatarLoCot = enemy.avatar;
  enemy.avatarLoCot->object->Add<Spin>(0.0f);
  enemy.avatar = AddPicture(enemy, "turret_gun_1", orders::kEnemy + 2);
  MatchLivery(*enemy.avatar, "turret_gun_", *enemy.avatarLoCot, kTurret);
  AddWeapon(enemy, Art(0, 48));
}

void EquipBeamDiver(BaseEnemy& enemy) {
  // Replaces the tag kUnit that BuildEnemy has set.
  enemy.object->tag = tags::kRocket;
  AddEngines(enemy, Art(0, -50), 44);
  enemy.laserpoint = AddMagicBeam(*enemy.object, Art(0, 36));
}

void EquipRocketBattery(BaseEnemy& enemy) {
  AddEngines(enemy, Art(30, -28), 28);
  AddWeapon(enemy, Art(0, 21));
}

// Just the picture spins, so the collider and the health bar on the unit stay as they are.
void EquipRam(BaseEnemy& enemy) { enemy.avatar->object->Add<Spin>(-420.0f); }

// The carrier has no collider; its two guns are enemies of their own, with picture, collider,
// health bar and weapon. They stand 1.6 to either side of the beam and are listed in lsBaseEnemy
// so that the carrier can reach them.
void EquipTwinGuns(BaseEnemy& carrier) {
  constexpr float kReach = 1.6f;
  AddEngines(carrier, Art(0, -22), 30);
  carrier.laserpoint = AddMagicBeam(*carrier.object, Vec2(0));
  for (const float x : {-kReach, kReach}) {
    auto& gun = carrier.object->AddChild("Gun", {x, 0}).Add<GunBoss>();
    gun.object->tag = tags::kGun;
    gun.object->layer = layers::kEnemyUnit;
    gun.avatar = AddPicture(gun, "twin_gun_1");
    MatchLivery(*gun.avatar, "twin_gun_", *carrier.avatar, kTwinGuns);
    MakeTarget(gun, {1, 1.1f});
    AddEnemyShot(AddWeapon(gun, Art(0, 36)), EnemyShot::AimedBurst, 5, 2.8f);
    carrier.lsBaseEnemy.emplace_back(gun);
  }
}

void EquipSaucer(BaseEnemy& enemy) { AddWeapon(enemy, Art(0, 30)); }

void EquipCruiser(BaseEnemy& enemy) {
  AddEngines(enemy, Art(22, -44), 40);
  // Two shots share the main weapon's list, while the wing guns run beside it at their quicker
  // pause of 1.7.
  VlyShotCtrl& battery = AddWeapon(enemy, Art(0, 56));
  AddEnemyShot(battery, EnemyShot::WideFan, 3.6f, 2.4f);
  AddEnemyShot(battery, EnemyShot::Arrowhead, 4.4f, 2.4f);
  AddWingGuns(enemy, Art(44, 40), EnemyShot::Aimed, 5, 1.7f);
}

void EquipFortress(BaseEnemy& enemy) {
  AddEngines(enemy, Art(26, -46), 40);
  enemy.laserpoint = AddMagicBeam(*enemy.object, Art(0, 39));
  // The ring leaves in all directions, so it starts from the centre and not from a muzzle.
  AddEnemyShot(AddWeapon(enemy, Vec2(0)), EnemyShot::Ring, 3.2f, 3);
  AddWingGuns(enemy, Art(28, 36), EnemyShot::Aimed, 4.5f, 2.2f);
}

constexpr Kind kKinds[] = {
    {kDart, 32, {1.0f, 0.9f}, EquipDart},
    {kGunship, 16, {1.3f, 1.0f}, EquipGunship},
    {kBomber, 8, {1.9f, 1.1f}, EquipBomber},
    {kTurret, 6, {1.3f, 1.3f}, EquipTurret},
    {kBeamDiver, 6, {0.9f, 1.9f}, EquipBeamDiver},
    {kRocketBattery, 6, {1.7f, 1.1f}, EquipRocketBattery},
    {kRam, 16, {1.2f, 1.2f}, EquipRam},
    {kTwinGuns, 3, {0, 0}, EquipTwinGuns},  // Shots pass its generator by.
    {kSaucer, 6, {1.5f, 1.3f}, EquipSaucer},
    {kCruiser, 3, {2.3f, 1.7f}, EquipCruiser},
    {kFortress, 2, {2.3f, 1.9f}, EquipFortress},
};

void BuildEnemy(Object& unit, const Kind& kind) {
  unit.tag = tags::kUnit;
  unit.layer = layers::kEnemyUnit;
  auto& enemy = unit.Add<BaseEnemy>();
  enemy.ID = kind.id;
  enemy.avatar = AddPicture(enemy, fmt::format("{}-1", kind.id));
  if (kind.hitSize != Vec2(0)) MakeTarget(enemy, kind.hitSize);
  kind.equip(enemy);
}

}  // namespace

void AddEnemyTemplates(Catalog& catalog) {
  for (const Kind& kind : kKinds) {
    // Two digits, so that id 1 gives "EnemyRetro01".
    AddPooled(catalog, fmt::format("EnemyRetro{:02}", kind.id), kind.poolSize,
              [&kind](Object& unit) { BuildEnemy(unit, kind); });
  }
}

}  // namespace ember
