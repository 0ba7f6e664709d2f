/*
 * Carries a boss from its table row to its removal. Awake needs listGun filled, with a gun at each
 * place, since it has each one leave its last hit points in wreckedGunHP_ when it is wrecked.
 * OnStart then scales body and guns by the difficulty, and the bosses arm their guns on top of
 * that. Hits come in through OnHit; a lethal one leads through BeginDeath, the death animation and
 * OnDealth to SelfDestroy, while dying_ shuts out further hits.
 */
#include "weapons/bosses/base_boss.h"

#include "battle/game_controller.h"
#include "battle/layers.h"
#include "battle/unit_controller.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/saves/quest_counters.h"
#include "data/shared/utility.h"
#include "data/state/global.h"
#include "data/tables/level_data_controller.h"
#include "engine/motion/camera_shake.h"
#include "weapons/targets.h"

namespace ember {
namespace {

constexpr float kFirstDeathSound = 0.1f;
constexpr float kDeathSoundInterval = 0.3f;

struct Factors {
  float hitPoints = 1;
  float attack = 1;
};

// Boss mode has factors for each boss; Campaign and Try share one pair per difficulty, and the
// remaining types, Endless included, leave the table values as they are.
Factors DifficultyOf(int bossId) {
  const LevelDataController& tables = *LevelDataController::Instance;
  const auto mode = static_cast<size_t>(Global::Instance->Mode);
  switch (Global::Instance->Type) {
    case GameType::Boss: {
      const BossModeConfig& row = tables.lsBossConfig[bossId].lsBossConfig[mode];
      return {row.HpIndex, row.AttackIndex};
    }
    case GameType::Campaign:
    case GameType::Try:
      return {tables.modeLevel.x[mode], tables.modeLevel.y[mode]};
    default:
      return {};
  }
}

bool InEndless() { return Global::Instance->Type == GameType::Endless; }

}  // namespace

void BaseBoss::Awake() {
  BaseEnemy::Awake();
  Target = PlayerShip();
  wreckedGunHP_.resize(listGun.size());
  for (size_t i = 0; i < listGun.size(); ++i) {
    listGun[i]->onWrecked.Add(*this, [this, i](float hitPoints) { wreckedGunHP_[i] = hitPoints; });
  }
}

const BaseBossConfig& BaseBoss::Table() const {
  return LevelDataController::Instance->ListBossConfig[bossId];
}

void BaseBoss::OnStart() {
  object->layer = layers::kEnemyUnit;
  const Factors factors = DifficultyOf(bossId);
  // A factor of 1.5 on a table value of 2000 gives 3000. Calling OnStart again refills the body
  // and the guns that are left.
  Data.HP = Data.CurrentHP = factors.hitPoints * static_cast<float>(Table().MainBoss.hp);
  healthBarImg->fillAmount = 1;
  for (size_t i = 0; i < listGun.size(); ++i) {
    GunBoss* gun = listGun[i];
    if (gun == nullptr) continue;
    const BossBaseInfo& row = Table().BossGun.at(i);
    gun->Data.Dame = factors.attack * static_cast<float>(row.dame);
    gun->Data.HP = gun->Data.CurrentHP = factors.hitPoints * static_cast<float>(row.hp);
    if (gun->healthBarImg) gun->healthBarImg->fillAmount = 1;
    gun->SetUp();
  }
}

// The base OnStart does not raise IsActive again, so a boss that enters this way must raise it in
// its own.
void BaseBoss::AwaitEntry() {
  OnMoveComplete.Add(*this, &BaseBoss::OnStart);
  IsActive = false;
}

// Guns.

void BaseBoss::Arm(GunNumbers guns, unsigned how) {
  for (const GunPlace gun : guns) Arm(listGun[gun], how);
}

void BaseBoss::Arm(GunBoss* gun, unsigned how) {
  if (gun == nullptr) return;
  gun->object->SetActive(true);
  if (how & kTakesHits) gun->IsActive = true;
  if (how & kShowsBar) gun->ShowBar(true);
  // Appends without looking for an earlier entry, so a gun should be armed with this flag once.
  if (how & kTargeted) UnitController::Instance->lsObjInSquad.emplace_back(gun);
  if (how & kShoots) gun->StartShooting();
}

void BaseBoss::Disarm(GunNumbers guns) {
  for (const GunPlace gun : guns) Disarm(listGun[gun]);
}

void BaseBoss::Disarm(GunBoss* gun) {
  if (gun == nullptr) return;
  gun->IsActive = false;
  gun->ShowBar(false);
  gun->StopShooting();
}

void BaseBoss::Strike(GunNumbers guns, float damage) {
  for (const GunPlace gun : guns) {
    if (GunHP(gun) > 0 && listGun[gun]) listGun[gun]->OnHit(damage, false);
  }
}

float BaseBoss::GunHP(GunPlace gun) const {
  // A place whose gun is gone answers with what its onWrecked reported, or 0 if nothing was
  // reported.
  return listGun[gun] ? listGun[gun]->Data.CurrentHP : wreckedGunHP_[gun];
}

// Moving.

Routine BaseBoss::Transform(std::string_view animation, float seconds, std::string_view nextIdle) {
  // Raised before the wait, so that what happens during the animation does not start the change a
  // second time.
  isPhase = true;
  IsActive = false;
  PauseTweens(*object);
  bossAnim->PlayAnimBoss(animation, false);
  co_await Seconds(seconds);
  IsActive = true;
  bossAnim->PlayAnimBoss(nextIdle, true);
  ResumeTweens(*object);
}

void BaseBoss::LookAt2D(const Object& theTarget, float theSpeed, FacingDirection facing) {
  const float wanted = AngleOf(theTarget.Position() - Position()) - static_cast<float>(facing);
  const float now = object->Rotation();
  // Turns by a share of the angle that is left: 90 degrees off, at speed 5 and a frame of 0.02 s,
  // it turns 90 * 0.1 = 9 degrees. The clamp keeps a long frame from turning past the target.
  object->SetRotation(now + DeltaAngle(now, wanted) * Clamp01(Time::Delta() * theSpeed));
}

float BaseBoss::AngleTo(Vec2 point) const { return Utility::GetAngleBetweenPos(Position(), point); }

void BaseBoss::AimMuzzle() {
  if (shootPoint && Target) shootPoint->SetLocalRotation(AngleTo(Target->Position()) + 180);
}

// Dying.

void BaseBoss::OnHit(float damage, bool isBoss) {
  if (dying_) return;
  // With 100 left, a hit of 100 kills. A lethal hit is not subtracted, so CurrentHP stays above
  // zero through the death animation; ask IsDying instead.
  if (Data.CurrentHP - damage <= 0) return BeginDeath();
  UpdateHP(-damage, isBoss);
}

void BaseBoss::BeginDeath() {
  dying_ = true;
  if (!InEndless()) GameController::Instance->SetState(GameState::IsPause);
  object->layer = layers::kGameplay;
  IsActive = false;
  KillTweens(*object);
  StopAllRoutines();
  StopAllTimed();
  // The stopping has to come before SilenceGuns, because some bosses start their repeating
  // explosion sound in there and CancelInvoke would end it.
  CancelInvoke();

  SilenceGuns();
  heathObj->SetActive(false);
  bossAnim->PlayAnimBoss(DeathAnimation(), false, false, 0, [this] { OnDealth(); });
  if (CameraShake::Instance) CameraShake::Instance->Footsteps();
}

void BaseBoss::SilenceGuns() {
  // Searches the children instead of listGun, so a gun mounted on the body but not listed is put
  // out too.
  for (GunBoss* gun : object->GetAllInChildren<GunBoss>()) {
    Disarm(gun);
    gun->object->SetActive(false);
  }
}

void BaseBoss::ExplodeAudibly() {
  // Sounds at 0.1 s, 0.4 s, 0.7 s and so on.
  InvokeRepeating(&BaseBoss::SoundDestroyEffect, kFirstDeathSound, kDeathSoundInterval);
}

void BaseBoss::SoundDestroyEffect() { PlaySound(&UISfxController::Sfx_Explosion1); }

void BaseBoss::OnDealth() {
  if (InEndless()) {
    GameController::Instance->isStartBossInEndlessMode = false;
  } else {
    QuestCounters::CheckAchievement(QuestEvent::BossDestroyed, 1);
    GameController::Instance->SetState(GameState::Win);
  }
  SelfDestroy();
}

void BaseBoss::SelfDestroy() {
  // The parts are counted off while they still exist; Destroy below takes the whole body.
  for (const BaseEnemy* part : object->GetAllInChildren<BaseEnemy>()) {
    UnitController::Instance->UpdateObjectCount(*part);
  }
  IsActive = true;  // Or the base would take it for already gone.
  BaseEnemy::SelfDestroy();
  object->Destroy();
}

}  // namespace ember
