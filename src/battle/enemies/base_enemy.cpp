// Every enemy's set-up, its frame, and its way back to the pool. How it flies, fires, carries
// guns and is hit are in enemy_flight.cpp, enemy_fire.cpp, enemy_guns.cpp and enemy_hits.cpp.
#include "battle/enemies/base_enemy.h"

#include <algorithm>
#include <array>

#include "battle/field/ui_controller.h"
#include "battle/layers.h"
#include "battle/unit_controller.h"
#include "weapons/beams/magic_beam_script.h"
#include "weapons/object_pool.h"
#include "weapons/shots/vly_shot_ctrl.h"
#include "weapons/targets.h"

namespace ember {
namespace {

using namespace enemy_id;

constexpr float kLowestY = -20;
constexpr float kLowestDiveY = -10;

constexpr std::array kKindsWithBulletWays{kGunship, kBomber, kTurret, kRocketBattery, kSaucer};

bool IsOneOf(int id, const auto& kinds) { return std::ranges::count(kinds, id) > 0; }

}  // namespace

void BaseEnemy::Awake() {
  // Pools hand their members out in turn, so each meets the longest record sooner or later.
  constexpr size_t kLongestPath = 24;
  constexpr size_t kMostWays = 4;
  localWps_.reserve(kLongestPath);
  localWpsLoop_.reserve(kLongestPath);
  Data.ButtletWay.reserve(kMostWays);
  shots_.reserve(kMostWays);
}

void BaseEnemy::Start() {
  IsActive = true;
  Target = PlayerShip();
}

void BaseEnemy::OnDisable() {
  isMoveY = false;
  onCurveEnded_ = nullptr;
}

void BaseEnemy::SetUp(const BaseEnemyData& data) {
  Data = data;
  Target = PlayerShip();
  SetSkinActive(true);
  if (heathObj) heathObj->SetActive(true);
  if (healthBarImg) healthBarImg->fillAmount = 1;

  if (avatar) avatar->object->SetLocalRotation(0);
  SpriteRenderer* hull = Data.ID == kTurret ? avatarLoCot : avatar;
  const Sprite* picture = FindSprite(Data.IdSprite);
  const bool keepsPicture = Data.ID == kBeamDiver || Data.ID == kWanderingBoss;
  if (hull != nullptr && picture != nullptr && !keepsPicture) hull->sprite = picture;

  if (weapon && IsOneOf(Data.ID, kKindsWithBulletWays)) LoadBulletWays();
  if (Data.ID == kTwinGuns && lsBaseEnemy.size() == 2) ArmTwinGuns();
}

void BaseEnemy::SetSkinActive(bool active) {
  if (avatar) avatar->object->SetActive(active);
  if (avatarLoCot) avatarLoCot->object->SetActive(active);
}

bool BaseEnemy::IsInStage() const { return UIController::Playfield().Contains(Position()); }

void BaseEnemy::Update() {
  if (isMoveY) object->Move({0, -Data.MoveSpeedPath * Time::Delta()});
  FaceTarget();
  lastPos = Position();

  // A twin gun leaves with its carrier, which needs it again in its next life.
  const float lowest = Data.Type == enemy_type::kDives ? kLowestDiveY : kLowestY;
  if (lastPos.y < lowest && Data.ID != kTwinGunPart) return SelfDestroy();
  if (!lsBaseEnemy.empty()) WatchTwinGuns();
}

void BaseEnemy::SelfDestroy() {
  if (!std::exchange(IsActive, false)) return;
  if (laserpoint) laserpoint->StopFire();
  if (weapon) weapon->StopShotRoutine();
  if (weapon2) weapon2->StopShotRoutine();
  if (avatar) SetSkinActive(false);
  object->layer = layers::kGameplay;

  UnitController::Instance->UpdateObjectCount(*this);
  UnitController::Instance->CheckStageState();
  KillTweens(*object);
  SelfDestroyDelay();
}

void BaseEnemy::SelfDestroyDelay() {
  ReleaseShots();
  ObjectPool::Recycle(*this);
}

}  // namespace ember
