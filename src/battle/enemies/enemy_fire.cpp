// How a BaseEnemy fires: the shots that its record lists, and the fire that opens on arrival.

#include "battle/enemies/base_enemy.h"
#include "battle/unit_controller.h"
#include "engine/core/log.h"
#include "weapons/object_pool.h"
#include "weapons/patterns/bullet_pattern.h"
#include "weapons/shots/vly_shot_ctrl.h"

namespace ember {

using namespace enemy_id;

void BaseEnemy::LoadBulletWays() {
  // The shots of the last life go back first, or the weapon's lists would grow with each life. The
  // weapon itself is not tested here, as SetUp calls this only when there is one.
  ReleaseShots();
  const std::vector<const Template*>& templates = UnitController::Instance->buttletPatterns;
  const std::vector<BulletWay>& ways = Data.ButtletWay;
  for (size_t i = 0; i < ways.size(); ++i) {
    const BulletWay& way = ways[i];
    // Ids count from 1: with five templates, 1 to 5 are valid, and 0 or 6 is skipped without a
    // shot or a threshold.
    if (way.id < 1 || way.id > std::ssize(templates)) continue;
    auto& shot = *ObjectPool::Spawn<VlyBaseShot>(templates[way.id - 1], object);
    shots_.emplace_back(shot.object);
    if (shootPoint) shot.SetPosition(shootPoint->Position());

    shot._BulletSpeed = Data.BulletSpeed;
    // A diver never turns along its path, so as a path flyer it would fire sideways.
    shot.type = Data.PathType == "Path" && Data.Type != enemy_type::kDives
                    ? bullet_type::kOfPathFlyer
                    : bullet_type::kOfUprightFlyer;
    shot.typeofShot = way.id;
    shot.targetT = object;
    shot.AimingBase = true;
    shot.isEnemy = true;
    shot.dame = Data.Dame;
    if (Data.ID == kRocketBattery) shot._BulletPrefab = "B14";
    if (Data.ID == kSaucer) shot._BulletPrefab = "B9";
    Log("nuLL{}:{}", Data.ID, templates[way.id - 1]->name);

    // Not a running total: levels are written to suit these thresholds.
    weapon->ListPercent.push_back(way.percent + (i >= 2 ? ways[i - 1].percent : 0));
    weapon->_ShotList.push_back({shot, way.timeDelayAfter});
  }
  weapon->_AtRandom = shots_.size() > 1;
  if (shots_.empty()) return;
  // Fire waits for MoveDelay too, so a delay of 2 with a weapon delay of 1 opens it after 3.
  Invoke(&BaseEnemy::StartEnemyFire, weapon->_StartOnAwakeDelay + Data.MoveDelay);
}

void BaseEnemy::ReleaseShots() {
  if (shots_.empty()) return;
  for (Object* shot : shots_) {
    if (shot != nullptr) ObjectPool::Recycle(*shot);
  }
  // The weapon's two lists were filled in step with shots_, so all three are emptied together.
  shots_.clear();
  weapon->_ShotList.clear();
  weapon->ListPercent.clear();
}

void BaseEnemy::StartEnemyFire() {
  // This runs after a delay, when the unit may be dead or its target gone.
  if (Data.CurrentHP <= 0 || !Target || !shootPoint || !weapon) return;
  if (shootPoint->ActiveInHierarchy() && weapon->object->ActiveInHierarchy()) {
    weapon->StartShotRoutine();
  }
}

void BaseEnemy::OpenFire(VlyShotCtrl* gun, float damage) {
  if (gun == nullptr) return;
  gun->SetDamage(damage);
  gun->StartShotRoutine();
}

void BaseEnemy::FireOnArrival() {
  if (Data.Type != enemy_type::kFiresOnArrival) return;
  if (Data.ID != kCruiser && Data.ID != kFortress) return;
  OpenFire(weapon, Data.Dame);
  // The second gun hits twice as hard: with Dame 10 the first deals 10 and the second 20.
  OpenFire(weapon2, 2 * Data.Dame);
}

void BaseEnemy::Attack(int index) {
  // An index outside the list or an empty slot is ignored.
  if (index < 0 || index >= std::ssize(bulletPatterns) || !bulletPatterns[index]) return;
  bulletPatterns[index]->Fire(Data.FireDelay);
}

}  // namespace ember
