/*
 * Defines the enemies' bullets and their twenty numbered shots. BuildShot is the one place where a
 * shot's shape is set, and it serves two uses: AddEnemyShot puts a shot into a weapon's own list
 * with a given speed and pause, and AddEnemyShotTemplates pools each number as a template under
 * UnitController's folder. Shots refer to their bullets by template name, so the names in
 * kBulletKinds must match those used here.
 */
#include "content/templates/enemy_shots.h"

#include <fmt/format.h>

#include "battle/unit_controller.h"
#include "content/templates/pooled.h"
#include "content/templates/weapon_parts.h"

namespace ember {
namespace {

using namespace enemy_bullets;

struct BulletKind {
  std::string_view name;
  std::string_view sprite;
  float hitRadius;  // In art units. Well inside the picture, so that a graze is a miss.
  int stock;
};

constexpr BulletKind kBulletKinds[] = {
    {kPellet, "bullet_orb_small", 4, 96},   {kOrb, "bullet_orb", 6, 128},
    {kLargeOrb, "bullet_orb_large", 9, 32}, {kHugeOrb, "bullet_orb_huge", 16, 8},
    {kNeedle, "bullet_needle", 3.5f, 96},   {kDiamond, "bullet_diamond", 6, 96},
    {kArrow, "bullet_arrow", 6, 48},        {kStar, "bullet_star", 8, 48},
    {kRing, "bullet_ring", 10, 128},        {kRocket, "bullet_rocket", 7, 96},
};

constexpr float kUsualSpeed = 5;
constexpr int kShotStock = 4;

// Gives the shot the usual speed as a start; AddEnemyShot overwrites it afterwards.
template <class Kind>
Kind& Make(Object& holder, std::string_view bullet, int count, float between = 0) {
  auto& shot = holder.Add<Kind>();
  shot._BulletPrefab = bullet;
  shot._BulletNum = count;
  shot._BulletSpeed = kUsualSpeed;
  shot._BetweenDelay = between;
  return shot;
}

// `volleys` fans of `ways` bullets.
template <class Kind>
Kind& MakeFan(Object& holder, std::string_view bullet, int ways, float gap, int volleys = 1,
              float between = 0) {
  // The shot counts single bullets, not volleys: the sweep's 2 ways and 10 volleys make 20.
  auto& shot = Make<Kind>(holder, bullet, ways * volleys, between);
  shot.ways = ways;
  shot.gap = gap;
  return shot;
}

// A level sets the speed, so each shape has to be fair from about 3.5 to 7 units a second. From 10
// units away, bullets that are 8 degrees apart leave room for the ship.
VlyBaseShot& BuildShot(Object& holder, EnemyShot which) {
  switch (which) {
    case EnemyShot::Forward:
      return Make<VlyLinearShot>(holder, kOrb, 1);
    case EnemyShot::SmallRing:
      // Six bullets stand 60 degrees apart.
      return Make<VlyCircleShot>(holder, kOrb, 6);
    case EnemyShot::ForwardBurst:
      return Make<VlyLinearShot>(holder, kNeedle, 3, 0.2f);
    case EnemyShot::Aimed:
      return Make<VlyLinearLockOnShot>(holder, kOrb, 1);
    case EnemyShot::AimedBurst:
      return Make<VlyLinearLockOnShot>(holder, kNeedle, 3, 0.2f);
    case EnemyShot::AimedFan:
      return MakeFan<VlyNwayLockOnShot>(holder, kDiamond, 3, 18);
    case EnemyShot::WideFan:
      // Five ways at gaps of 20 span 80 degrees, against 36 for the aimed fan.
      return MakeFan<VlyNwayShot>(holder, kOrb, 5, 20);
    case EnemyShot::Ring:
      return Make<VlyCircleLockOnShot>(holder, kOrb, 14);
    case EnemyShot::Scatter: {
      // Seven bullets at 0.06 seconds take 0.36 from the first to the last.
      auto& shot = Make<VlyRandomLockOnShot>(holder, kPellet, 7, 0.06f);
      shot.spread = 56;
      return shot;
    }
    case EnemyShot::Snake: {
      // One way has no neighbour, so its gap is 0; the seven volleys in a row form the snake's
      // body.
      auto& shot = MakeFan<VlyWaveLockOnShot>(holder, kOrb, 1, 0, 7, 0.1f);
      shot.waveSpeed = 9;
      shot.waveRange = 80;
      return shot;
    }
    case EnemyShot::Arrowhead: {
      // Gaps of 4 degrees are half of what lets the ship through, so the five act as one body, 16
      // degrees wide, to fly around.
      auto& shot = MakeFan<VlyNwayLockOnShot>(holder, kArrow, 5, 4);
      shot.edgeLag = 0.16f;
      return shot;
    }
    case EnemyShot::Seekers: {
      auto& shot = Make<VlyHomingShot>(holder, kRocket, 2, 0.45f);
      shot._HomingAngleSpeed = 24;
      return shot;
    }
    case EnemyShot::Sweep: {
      // Ten pairs at 0.16 seconds take 1.44 from the first to the last. The 44 degrees between the
      // two bullets leave a lane that swings with them.
      auto& shot = MakeFan<VlyWaveShot>(holder, kDiamond, 2, 44, 10, 0.16f);
      shot.swing = 20;
      shot.swingPeriod = 10;
      return shot;
    }
    case EnemyShot::Spiral: {
      // Two arms share 28 bullets, so each fires 14, turning by 14 degrees between them.
      auto& shot = Make<VlySpiralShot>(holder, kOrb, 28, 0.09f);
      shot.arms = 2;
      shot.step = 14;
      return shot;
    }
    case EnemyShot::DoubleRing: {
      // The count covers both rings: 16 bullets each, 22.5 degrees apart.
      auto& shot = Make<VlyCircleShot>(holder, kDiamond, 32, 0.4f);
      shot.ringCount = 2;
      return shot;
    }
    case EnemyShot::Ambush: {
      // Twelve bullets, 30 degrees apart, halt at 0.35 seconds and move on at 1.1, gaining speed.
      auto& shot = Make<VlyCircleLockOnShot>(holder, kStar, 12);
      shot._UsePauseAndResume = true;
      shot._PauseTime = 0.35f;
      shot._ResumeTime = 1.1f;
      shot._AccelerationSpeed = 1;
      return shot;
    }
    case EnemyShot::Pinwheel: {
      // Five arms share 35 bullets, 7 each. The negative step turns it against the direction of
      // the spiral.
      auto& shot = Make<VlySpiralShot>(holder, kArrow, 35, 0.15f);
      shot.arms = 5;
      shot.step = -11;
      shot._AccelerationTurn = 12;
      return shot;
    }
    case EnemyShot::Diamond: {
      // A # is a bullet and a space is none, which makes 13 here. The columns are 2.4 degrees
      // apart, so seven of them span 14.4.
      auto& shot = Make<VlyPaintLockOnShot>(holder, kPellet, 1, 0.08f);
      shot.picture = {"   #   ",  //
                      "  # #  ",  //
                      " #   # ",  //
                      "#  #  #",  //
                      " #   # ",  //
                      "  # #  ",  //
                      "   #   "};
      shot.gap = 2.4f;
      return shot;
    }
    case EnemyShot::Gate: {
      // Both rows are 17 columns wide, or 64 degrees. An opening of three columns leaves 16
      // degrees between the bullets beside it. The openings of the two rows don't line up, so the
      // ship has to move over between them.
      auto& shot = Make<VlyPaintLockOnShot>(holder, kOrb, 1, 0.9f);
      shot.picture = {"###   #####   ###",  //
                      "#######   #######"};
      shot.gap = 4;
      return shot;
    }
    case EnemyShot::Cannonball:
      // Leaves the switch so that the function ends in a return; a number outside the enum would
      // get the cannonball as well.
      break;
  }
  auto& shot = Make<VlyLinearLockOnShot>(holder, kHugeOrb, 1);
  shot._UsePauseAndResume = true;
  shot._PauseTime = 0.1f;
  shot._ResumeTime = 0.6f;
  shot._AccelerationSpeed = 3;
  return shot;
}

void BuildImpactBurst(Object& burst) {
  auto& controller = burst.Add<VlyShotCtrl>();
  // It neither starts by itself nor repeats, so whoever takes a burst from the pool has to start
  // it, and it fires once.
  controller._StartOnAwake = false;
  controller._Loop = false;
  // Diagonally, so that flying straight below the bullet is safe from its pieces.
  AddShot<VlyCircleShot>(controller, {.bullet = kOrb, .count = 4, .speed = 4, .pause = 0.1f})
      ._Angle = 45;
}

}  // namespace

VlyBaseShot& AddEnemyShot(VlyShotCtrl& controller, EnemyShot which, float speed, float pause) {
  // A child of its own lets the caller move this shot without moving the others, as the wing guns
  // do.
  VlyBaseShot& shot = BuildShot(controller.object->AddChild("Shot"), which);
  shot._BulletSpeed = speed;
  controller._ShotList.push_back({shot, pause});
  return shot;
}

void AddEnemyShotTemplates(Catalog& catalog) {
  for (const BulletKind& kind : kBulletKinds) {
    AddPooled(catalog, kind.name, kind.stock, [kind](Object& bullet) {
      BuildShotBullet(bullet, kind.sprite, kind.hitRadius / kArtUnitsPerWorldUnit, Side::Enemy);
    });
  }
  AddPooled(catalog, "Impact4wayBullet", 2, BuildImpactBurst);

  // Counts on the enum having no holes and on Cannonball being last. A shot added after it needs
  // this bound moved, and a case in BuildShot.
  for (int number = 1; number <= static_cast<int>(EnemyShot::Cannonball); ++number) {
    const std::string path =
        fmt::format("{}/{}{}", UnitController::kShotFolder, UnitController::kShotPrefix, number);
    AddPooled(catalog, path, kShotStock,
              [number](Object& holder) { BuildShot(holder, static_cast<EnemyShot>(number)); });
  }
}

}  // namespace ember
