/*
 * Turns two constant tables into catalog templates: patterns, which say how a volley is laid out,
 * and bullets, which pair a picture with a hit radius. A pattern template gets a BulletPattern
 * that BuildPattern fills from its row, while a bullet template goes through AddPooled and is
 * dressed by EquipBullet. The builders keep references to the rows, so the tables need static
 * storage, as they have here.
 */
#include "content/templates/bullet_patterns.h"

#include <fmt/format.h>

#include "battle/layers.h"
#include "content/templates/bullet_parts.h"
#include "content/templates/pooled.h"
#include "weapons/patterns/bullet_pattern.h"
#include "weapons/patterns/bullet_patterns_controller.h"

namespace ember {
namespace {

// Angles are in degrees: the ring's 12 bullets at gaps of 30 close a circle of 360, and so do the
// spiral's 15 shots at 24.
struct PatternShape {
  std::string_view name;
  int perBatch;
  int total;
  float angleGap = 0;
  float distanceGap = 0;
  int sweepStep = 0;
  bool tracks = false;
};

// No name may begin as those of the enemies' numbered shots do, which share the folder.
constexpr PatternShape kPatterns[] = {
    {.name = BulletPatternsController::kNoPattern, .perBatch = 1, .total = 0},
    {.name = "1-Single", .perBatch = 1, .total = 1},
    {.name = "2-Twin", .perBatch = 2, .total = 2, .distanceGap = 0.6f},
    {.name = "3-Fan", .perBatch = 3, .total = 3, .angleGap = 15},
    {.name = "4-WideFan", .perBatch = 5, .total = 5, .angleGap = 22},
    {.name = "5-Wall", .perBatch = 5, .total = 5, .distanceGap = 0.7f},
    {.name = "6-Burst", .perBatch = 1, .total = 3},
    {.name = "7-Ring", .perBatch = 12, .total = 12, .angleGap = 30},
    {.name = "8-Spiral", .perBatch = 1, .total = 15, .angleGap = 24, .sweepStep = 1},
    {.name = "9-Aimed", .perBatch = 1, .total = 1, .tracks = true},
};

struct BulletLook {
  std::string_view name;
  std::string_view sprite;
  float hitRadius;
};

// The missing numbers belong to the bullets of skills and of shot controllers.
constexpr BulletLook kBullets[] = {
    {"B1", "bullet_orb", 0.16f},   {"B2", "bullet_orb_small", 0.11f},
    {"B4", "bullet_needle", 0.1f}, {"B6", "bullet_diamond", 0.16f},
    {"B7", "bullet_arrow", 0.16f}, {"B8", "bullet_star", 0.2f},
};

void BuildPattern(Object& object, const PatternShape& shape) {
  auto& pattern = object.Add<BulletPattern>();
  pattern.NumSimultaneousBullets = shape.perBatch;
  pattern.TotalBullets = shape.total;
  pattern.AngleGap = shape.angleGap;
  pattern.DistanceGap = shape.distanceGap;
  pattern.ShotStartSide = shape.sweepStep;
  pattern.IsTargetTracking = shape.tracks;
  pattern.BulletSpeed = 5;
  // A volley of several batches rests before the next.
  pattern.IsContinuous = shape.total <= shape.perBatch;
  // 6-Burst has 3 bullets in batches of 1, so it is not continuous and gets 0.12; 3-Fan leaves in
  // one batch and gets 1. kNoPattern, with a total of 0, counts as continuous too.
  pattern.FireRate = pattern.IsContinuous ? 1 : 0.12f;
  pattern.Cooldown = 2.5f;
}

}  // namespace

void AddBulletPatternTemplates(Catalog& catalog) {
  for (const PatternShape& shape : kPatterns) {
    // The path is made of the folder and the row's name, so renaming a row breaks lookups by the
    // old path.
    catalog.AddTemplate(fmt::format("{}/{}", BulletPatternsController::kPatternFolder, shape.name),
                        [&shape](Object& object) { BuildPattern(object, shape); });
  }
  for (const BulletLook& look : kBullets) {
    AddPooled(catalog, fmt::format("{}/{}", BulletPatternsController::kBulletFolder, look.name), 0,
              [&look](Object& object) {
                EquipBullet(object.Add<BaseBullet>(), look.sprite, look.hitRadius,
                            orders::kEnemyFire);
              });
  }
}

}  // namespace ember
