/*
 * Finds and judges targets from the tags and positions of objects and the units that
 * UnitController holds.
 */
#include "weapons/targets.h"

#include "battle/layers.h"
#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"

namespace ember {
namespace {

constexpr float kLeastLead = 2;

}  // namespace

bool IsEnemyHull(const Object& candidate) {
  const std::string_view tag = candidate.tag;
  return tag == tags::kUnit || tag == tags::kBoss || tag == tags::kGun;
}

bool IsWellAhead(const Object& enemy, Vec2 gun) {
  // For a gun at height 1 the enemy must be at 3 or above.
  return enemy.LocalPosition().y >= gun.y + kLeastLead;
}

Object* PlayerShip() {
  const UnitController* units = UnitController::Instance;
  return units != nullptr && units->SamplePlayer ? units->SamplePlayer->object : nullptr;
}

BaseEnemy* EnemyNearestToPlayer() {
  const Object* ship = PlayerShip();
  if (ship == nullptr) return nullptr;
  Nearest<BaseEnemy> nearest(ship->Position());
  // A ship was found, so Instance is not null here.
  for (BaseEnemy* enemy : UnitController::Instance->lsObjInSquad) nearest.Offer(enemy);
  return nearest.Found();
}

}  // namespace ember
