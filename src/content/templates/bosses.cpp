/*
 * Builds the eight bosses and one small enemy, and registers each under the name it is spawned by.
 * A boss's builder adds the boss's class to the root, gives it a body with BuildBossBody, and then
 * adds guns by place and fills their shot lists. Guns on both sides come from one mount, mirrored
 * for the right. Hidden guns are built and loaded here like the others, but start inactive. Some
 * builders also hand the boss things outside its gun list, such as a muzzle, lasers of its own or
 * hands, and those steps need the guns they refer to to exist first.
 */
#include "content/templates/bosses.h"

#include <utility>

#include "battle/layers.h"
#include "content/templates/boss_parts.h"
#include "content/templates/pooled.h"
#include "content/templates/weapon_parts.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "weapons/bosses/bosses.h"
#include "weapons/bosses/gun_rotation.h"
#include "weapons/bosses/hands_boss.h"

namespace ember {
namespace {

using enum EnemyShot;

// Each gun goes into `listGun` at the place that its boss's class names (`Boss1::Gun` and the
// rest).

// A gun on the left and its mirror image on the right.
template <class Boss>
std::pair<GunBoss&, GunBoss&> AddTwins(Boss& boss, typename Boss::Gun left,
                                       typename Boss::Gun right, const GunMount& mount) {
  // Braces fix the order, so the left gun is built first. Mirroring flips x alone: {-2.93, -0.53}
  // on the left becomes {2.93, -0.53} on the right.
  return {AddGun(boss, left, mount), AddGun(boss, right, mount.Mirrored())};
}

// Twins that take turns: the right one fires half a round later.
template <class Boss>
void AddPair(Boss& boss, typename Boss::Gun left, typename Boss::Gun right, const GunMount& mount,
             const Salvo& salvo) {
  // With a pause of 3.2, the left list is a salvo and 3.2 of waiting. The right one is a rest of
  // 1.6, the same salvo and 1.6 more. Both rounds are equally long, so the twins stay half a round
  // apart however often the lists repeat.
  const float half = salvo.pause / 2;
  auto [first, later] = AddTwins(boss, left, right, mount);
  Load(*first.weapon, {salvo});
  // The rest has to go in before the salvo. After it, both guns would open fire together.
  Rest(*later.weapon, half);
  Load(*later.weapon, {{salvo.shot, salvo.speed, half}});
}

// A stream that goes where its gun is pointed.
void LoadStream(GunBoss& gun, const ShotSetup& setup, float interval) {
  // The interval separates the shots within one stream, while the pause in the setup follows the
  // whole stream. Five shots at 0.09 span four gaps, or 0.36.
  AddShot<VlyLinearShot>(*gun.weapon, setup)._BetweenDelay = interval;
}

// Slow, plain volleys, to teach what a boss is.
void BuildWarden(Object& root) {
  using enum Boss1::Gun;
  auto& boss = root.Add<Boss1>();
  BuildBossBody(boss, {.hitSize = {2.8f, 4.2f}, .idle = "idle", .barAtOnce = false});
  AddPair(boss, kLeftCannon, kRightCannon, {"boss1_cannon", {-2.93f, -0.53f}, 1.16f},
          {AimedFan, 4.2f, 3.2f});
  GunBoss& mortar = AddGun(boss, kMortar, {"boss1_mortar", {0, -2.03f}});
  Load(*mortar.weapon, {{WideFan, 3.4f, 2.6f}});
  // The last value of the mount hides the pair, so these guns are inactive at first though their
  // lists are already full.
  AddPair(boss, kLeftGatling, kRightGatling, {"boss1_gatling", {-1.65f, -1.24f}, 1, true},
          {AimedBurst, 5, 2.8f});

  // A second controller at the mortar's muzzle, there to build a list for the boss itself. Loading
  // has to come before the assignment below, or the boss would be given an empty list.
  VlyShotCtrl& secondList = AddShotCtrl(*mortar.weapon->object, Vec2(0), Side::Enemy);
  Load(secondList, {{Ring, 3.2f, 2.2f}, {Cannonball, 4.5f, 2.2f}});
  boss._ShotList = secondList._ShotList;
  boss.shootPoint = mortar.avatar->object;
}

// Everything weaves, and then her gaze splits the field.
void BuildGorgon(Object& root) {
  using enum Boss2::Gun;
  auto& boss = root.Add<Boss2>();
  BuildBossBody(boss, {.hitSize = {3, 3.9f}, .hitOffset = {0, -0.19f}, .loop = "Loop19"});
  const auto [left, right] =
      AddTwins(boss, kLeftViper, kRightViper, {"boss2_viper", {-3.79f, -0.41f}});
  // Both vipers get the same stream with no rest in front, so unlike a pair from AddPair they do
  // not take turns.
  for (GunBoss* viper : {&left, &right}) {
    LoadStream(*viper, {.bullet = enemy_bullets::kDiamond, .count = 6, .speed = 4, .pause = 3},
               0.2f);
    auto& swing = viper->object->Add<GunRotation>();
    swing.myGun = viper;
    swing.bosstrans = root;
    swing.maxAngel = 25;
  }
  AddPair(boss, kLeftSpitter, kRightSpitter, {"boss2_spitter", {-2.1f, -1.46f}, 0.8f},
          {Snake, 4.2f, 3.6f});
  // A barrel of 0 puts the muzzle on the gun's middle, so the beam starts at the centre of the
  // seal. The eye is given no shots, only the laser.
  GiveLaser(AddGun(boss, kEye, {"boss2_seal", {0, -0.17f}, 0}));
  AddPair(boss, kLeftTrident, kRightTrident, {"boss2_trident", {-2.1f, 0.3f}, 1, true},
          {AimedFan, 4.6f, 3});
}

// Curtains that swing across the field, with rings and spirals from the organ.
void BuildCarousel(Object& root) {
  using enum Boss3::Gun;
  auto& boss = root.Add<Boss3>();
  BuildBossBody(boss, {.hitSize = {4.3f, 3.7f}, .hitOffset = {0, 0.3f}});
  const auto outer =
      AddTwins(boss, kLeftOuterHorn, kRightOuterHorn, {"boss3_horn", {-4.09f, -0.9f}, 1.05f});
  const auto inner =
      AddTwins(boss, kLeftInnerHorn, kRightInnerHorn, {"boss3_horn", {-2.21f, -1.84f}, 1.05f});
  // The pairs are const, but they hold references, so the guns themselves can still be changed.
  for (GunBoss* horn : {&outer.first, &outer.second, &inner.first, &inner.second}) {
    LoadStream(*horn, {.bullet = enemy_bullets::kStar, .count = 4, .speed = 3.8f, .pause = 2.6f},
               0.24f);
  }
  GunBoss& organ = AddGun(boss, kOrgan, {"boss3_organ", {0, -2.21f}, 1.16f});
  LoadStream(organ, {.bullet = enemy_bullets::kLargeOrb, .count = 2, .speed = 4.5f, .pause = 1.5f},
             0.3f);
  // Joins the stream loaded just above, so the organ has both the stream and these three salvos.
  Load(*organ.weapon, {{Spiral, 3.2f, 3.2f}, {Aimed, 5, 1}, {Pinwheel, 3, 3.4f}});

  // Runs after the last gun is seated, because it takes only what the list holds now; a gun added
  // further down would be missed. Every place must be filled by then, since an empty one has no
  // object to read.
  for (const GunBoss* gun : boss.listGun) boss.lsGun.emplace_back(gun->object);
  boss.shootPoint = root.AddChild("Muzzle");
}

// Swarms of small shots, and then of her young, between two lasers.
void BuildHiveMother(Object& root) {
  using enum Boss4::Gun;
  auto& boss = root.Add<Boss4>();
  BuildBossBody(boss, {.hitSize = {2.8f, 4.2f}});
  AddPair(boss, kLeftPod, kRightPod, {"boss4_pod", {-2.85f, -6.75f}, 1}, {Scatter, 4.6f, 2.6f});
  Load(*AddGun(boss, kMiddlePod, {"boss4_pod", {0, -7.3f}, 1}).weapon,
       {{Ambush, 4, 3}, {Diamond, 4, 3}});
  const auto lances =
      AddTwins(boss, kLeftLance, kRightLance, {"boss4_lance", {-3.53f, -0.64f}, 1.09f});
  // The lances are given lasers and no salvos, so their shot lists stay empty.
  GiveLaser(lances.first);
  GiveLaser(lances.second);
  AddPair(boss, kLeftSting, kRightSting, {"boss4_sting", {-1.95f, -1.05f}, 0.86f},
          {Aimed, 5.5f, 2.2f});
  GunBoss& maw = AddGun(boss, kMaw, {"boss4_maw", {0, -1.84f}, 0.83f});
  Load(*maw.weapon, {{Arrowhead, 4.2f, 3}, {Ring, 3.2f, 3}});
  boss.shootPoint = maw.avatar->object;
  boss.pos = root.AddChild("Nest", {0, -3});
}

// An ordinary enemy, made without BuildBossBody: it has no health bar and no guns, and its tag and
// layer are those of a unit instead of a boss. No hit points or path are set here either.
void BuildHiveYoung(Object& root) {
  root.tag = tags::kUnit;
  root.layer = layers::kEnemyUnit;
  root.Add<CircleCollider>(0.45f);
  auto& young = root.Add<BaseEnemy>();
  young.Data.IdSprite = "1-1";  // Picks its explosion.
  young.followDelay = 0.5f;     // Long enough to be seen before it darts.
  FlashWhenHurt(young,
                root.AddChild("Body").Add<Skeleton>("miniboss4", "idle", orders::kEnemy + 2));
}

// Its own body is the weapon, so its guns are sparing.
void BuildGrappler(Object& root) {
  using enum Boss5::Gun;
  auto& boss = root.Add<Boss5>();
  BuildBossBody(boss, {.hitSize = {2.8f, 3.6f}, .hitOffset = {0, 0.19f}, .barAtOnce = false});
  AddPair(boss, kLeftRiveter, kRightRiveter, {"boss5_riveter", {-2.21f, -0.9f}},
          {AimedBurst, 5.5f, 2.8f});
  GunBoss& cutter = AddGun(boss, kCutter, {"boss5_cutter", {0, -0.79f}});
  Load(*cutter.weapon, {{WideFan, 4, 2.2f}, {Cannonball, 5, 2.2f}});
  // The cutter has both salvos and a beam, and they share a muzzle: 0.95 below the gun's middle at
  // -0.79, so at y -1.74 on the boss.
  GiveLaser(cutter);
  // Its bar would be lost under the boss's own.
  Load(*AddGun(boss, kFlak, {"boss5_flak", {0, 1.61f}, 0.7f, false, -0.75f}).weapon,
       {{SmallRing, 3.2f, 3}});

  // The hands are parts without a weapon or a picture of their own. They go into `hands`, not
  // `listGun`, so a loop over the guns does not meet them. Side 0 is the left one, at x -3.86.
  for (const size_t side : {0, 1}) {
    GunBoss& hand = AddPart(boss, {side == 0 ? -3.86f : 3.86f, -1.43f}, 0.95f);
    // AddPart has already made the collider; this moves it half a unit down from the hand's pivot.
    hand.object->Get<Collider>()->offset = {0, -0.5f};
    hand.object->Add<HandsBoss>();
    // A hand has no sprite to flash, so its claw's skeleton lights up instead, as a boss's body
    // does.
    FlashWhenHurt(
        hand, hand.object->AddChild("Claw").Add<Skeleton>(
                  side == 0 ? "boss5_hand_left" : "boss5_hand_right", "idle", orders::kBoss + 1));
    boss.hands[side] = hand;
  }
}

// Fast rails that follow its turning, under slow whirls.
void BuildMaelstrom(Object& root) {
  using enum Boss6::Gun;
  auto& boss = root.Add<Boss6>();
  BuildBossBody(boss, {.hitSize = {3.7f, 3.3f}});
  AddPair(boss, kLeftCoil, kRightCoil, {"boss6_coil", {-3.26f, -0.56f}, 1.03f}, {Spiral, 3.2f, 5});
  const auto rails = AddTwins(boss, kLeftRail, kRightRail, {"boss6_rail", {-1.95f, -1.31f}, 1.13f});
  // The rails carry equal streams and no rest, so they fire side by side, while the coils above
  // alternate 2.5 apart.
  for (GunBoss* rail : {&rails.first, &rails.second}) {
    LoadStream(*rail, {.bullet = enemy_bullets::kNeedle, .count = 5, .speed = 7, .pause = 2.2f},
               0.09f);
  }
  Load(*AddGun(boss, kFork, {"boss6_fork", {0, -2.03f}, 0.86f}).weapon,
       {{Arrowhead, 4.8f, 2.6f}, {Sweep, 3.8f, 3.6f}});
}

// A battleship's broadsides, and then a ghost's seekers between bars of light.
void BuildRevenant(Object& root) {
  using enum Boss7::Gun;
  auto& boss = root.Add<Boss7>();
  BuildBossBody(boss, {.hitSize = {2.8f, 4.1f}});
  AddPair(boss, kLeftBattery, kRightBattery, {"boss7_battery", {-3.94f, -0.41f}, 1.13f},
          {WideFan, 4.2f, 3.2f});
  AddPair(boss, kLeftBombard, kRightBombard, {"boss7_bombard", {-2.25f, -1.05f}},
          {Cannonball, 5.5f, 3.6f});
  GunBoss& bow = AddGun(boss, kBow, {"boss7_battery", {0, -2.06f}, 1.13f});
  Load(*bow.weapon, {{Gate, 3.4f, 5}, {AimedBurst, 6, 2.5f}});
  boss.shootPoint = bow.avatar->object;
  AddPair(boss, kLeftWisp, kRightWisp, {"boss7_wisp", {-1.8f, -1.43f}, 0.83f, true},
          {Seekers, 3.6f, 5});
  AddPair(boss, kLeftFang, kRightFang, {"boss7_fang", {-3.3f, -0.23f}, 0.9f, true},
          {Ambush, 4.2f, 4});

  // These beams hang on the boss's root and belong to no gun, so they are reached through `laser`
  // and not through `listGun`.
  for (const Vec2 lens : {Vec2(-2.55f, -1.31f), Vec2(0, -1.8f), Vec2(2.55f, -1.31f)}) {
    boss.laser.emplace_back(AddLaser(root, lens, Side::Enemy));
  }
  boss.effectTrail = root.AddChild("Trail", {0, 1.88f});
  // At 14 particles a second and at most 1.2 seconds of life, about 17 are alive at once, which
  // stays under the cap of 20. Each fades in from nothing and out again, and the order one below
  // the boss keeps the trail behind its picture.
  boss.effectTrail->Add<ParticleSystem>(
      ParticleSettings{.sprite = "fx_glow",
                       .look = Look::Additive,
                       .loop = true,
                       .rate = 14,
                       .maxParticles = 20,
                       .spread = 30,
                       .life = {0.8f, 1.2f},
                       .speed = 120,
                       .size = 130,
                       .colorOverLife = {{0, Color::Hex(0x4dffc4)}},
                       .alphaOverLife = {{0, 0}, {0.2f, 0.3f}, {1, 0}},
                       .sortingOrder = orders::kBoss - 1});
}

// Rings upon rings, and at last the rays of its corona.
void BuildEclipse(Object& root) {
  using enum Boss8::Gun;
  auto& boss = root.Add<Boss8>();
  BuildBossBody(boss, {.hitSize = {2.6f, 2.6f}, .hitOffset = {0, 0.13f}});
  AddPair(boss, kLeftCrescent, kRightCrescent, {"boss8_crescent", {-2.3f, -0.2f}, 0.7f},
          {DoubleRing, 3.6f, 4});
  AddPair(boss, kLeftObelisk, kRightObelisk, {"boss8_obelisk", {-1.4f, -0.78f}, 0.78f},
          {Arrowhead, 5.2f, 2.8f});
  // The pupil sits at {0, 0.13}, the centre of the boss's hit box, and its barrel of 0 makes the
  // shots start there too. The pauses of its four salvos add up to 10 a round.
  Load(*AddGun(boss, kPupil, {"boss8_pupil", {0, 0.13f}, 0, true}).weapon,
       {{Pinwheel, 3.2f, 3.4f}, {Diamond, 4.4f, 2.6f}, {Ring, 3.6f, 2.2f}, {Cannonball, 6, 1.8f}});

  // Listed from left to right, which is also the order of the boss's `laser` list. The array takes
  // its size from the boss's class: an extra entry would not compile, but a missing one would be
  // filled in silently, so both must be changed together.
  constexpr Vec2 kPrisms[Boss8::kLaserCount] = {{-2.33f, -1.05f}, {-1.4f, -1.5f}, {-0.5f, -1.75f},
                                                {0.5f, -1.75f},   {1.4f, -1.5f},  {2.33f, -1.05f}};
  for (const Vec2 prism : kPrisms) boss.laser.emplace_back(AddLaser(root, prism, Side::Enemy));
}

}  // namespace

void AddBossTemplates(Catalog& catalog) {
  AddPooled(catalog, "Boss01", 0, BuildWarden);
  AddPooled(catalog, "Boss02", 0, BuildGorgon);
  AddPooled(catalog, "Boss03", 0, BuildCarousel);
  AddPooled(catalog, "Boss04", 0, BuildHiveMother);
  AddPooled(catalog, "Boss05", 0, BuildGrappler);
  AddPooled(catalog, "Boss06", 0, BuildMaelstrom);
  AddPooled(catalog, "Boss07", 0, BuildRevenant);
  AddPooled(catalog, "Boss08", 0, BuildEclipse);
  // A template of its own and not a child of "Boss04", so that many can be spawned from it.
  AddPooled(catalog, "MiniBoss04", 0, BuildHiveYoung);
}

}  // namespace ember
