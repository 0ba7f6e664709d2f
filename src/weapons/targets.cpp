#include "weapons/targets.h"

#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"

namespace ember {

Object* PlayerShip() {
  const UnitController* units = UnitController::Instance;
  return units != nullptr && units->SamplePlayer ? units->SamplePlayer->object : nullptr;
}

BaseEnemy* EnemyNearestToPlayer() {
  const Object* ship = PlayerShip();
  if (ship == nullptr) return nullptr;
  Nearest<BaseEnemy> nearest(ship->Position());
  for (BaseEnemy* enemy : UnitController::Instance->lsObjInSquad) nearest.Offer(enemy);
  return nearest.Found();
}

}  // namespace ember
