#include <algorithm>
#include <iterator>

#include "battle/unit_controller.h"
#include "data/shared/utility.h"
#include "weapons/bosses/bosses.h"
#include "weapons/object_pool.h"

namespace ember {
namespace {

constexpr float kArmingDelay = 3;

constexpr float kHiveFightingHeight = 6;
constexpr float kHiveDescentTime = 3;
constexpr float kHiveSheddingTime = 1;
constexpr int kYoungPerWave = 5;
constexpr float kYoungInterval = 1;
constexpr float kRestBetweenWaves = 4;
constexpr size_t kYoungRow = 8;  // Of the table's guns.

// In the table, the hands come after the guns.
constexpr size_t kFirstHandRow = std::size(Boss5::kGuns);
constexpr float kFiringTime = 5;
constexpr float kHuntingTime = 6;
constexpr float kReturningTime = 2;
constexpr float kFirstLungeDelay = 0.2f;
constexpr float kNextLungeDelay = 0.1f;
constexpr float kLungeSpeed = 6;
constexpr float kHandsRelaxTime = 0.1f;
constexpr float kGrapplerTurnSpeed = 5;

void TakeRow(BaseEnemy& enemy, const BossBaseInfo& row) {
  enemy.Data.HP = enemy.Data.CurrentHP = static_cast<float>(row.hp);
  enemy.Data.Dame = static_cast<float>(row.dame);
}

Skeleton& RigOf(const GunBoss& hand) { return *hand.object->GetInChildren<Skeleton>(); }

}  // namespace

// The Hive Mother.

void Boss4::Start() { Invoke(&Boss4::OnStart, kArmingDelay); }

void Boss4::OnStart() {
  BaseBoss::OnStart();
  Arm(kComb, kFights | kTargeted);
}

void Boss4::Update() {
  BaseBoss::Update();
  CheckChangePhase();
  if (isPhase) AimMuzzle();
}

void Boss4::CheckChangePhase() {
  if (isPhase || IsDying()) return;
  const bool combGone =
      std::ranges::all_of(kComb, [this](GunPlace pod) { return GunHP(pod) <= 0; });
  if (combGone) RunTimed(CoStartChangePhase());
}

Routine Boss4::CoStartChangePhase() {
  isPhase = true;
  TweenMoveY(*object, kHiveFightingHeight, kHiveDescentTime);
  co_await Seconds(kHiveDescentTime);
  co_await Transform("chuyen", kHiveSheddingTime, "idle2");

  RunTimed(CoStartMiniBoss());
  Arm(kLances, kTakesHits);
  for (const GunPlace lance : kLances) listGun[lance]->Laser();
  Arm({kLeftSting, kRightSting}, kShoots | kTakesHits);
  Arm({kMaw}, kFights);
}

Routine Boss4::CoStartMiniBoss() {
  while (IsActive) {
    for (int i = 0; i < kYoungPerWave; ++i) {
      ReleaseMiniBoss();
      co_await Seconds(kYoungInterval);
    }
    co_await Seconds(kRestBetweenWaves);
  }
}

void Boss4::ReleaseMiniBoss() {
  auto& young =
      *ObjectPool::Spawn<BaseEnemy>("MiniBoss04", UnitController::Field(), pos->Position());
  young.IsActive = true;
  young.Target = Target;
  TakeRow(young, Table().BossGun.at(kYoungRow));
  young.StartMoveFollow();
}

// The Grappler.

Routine Boss5::Enter() {
  co_await Seconds(kArmingDelay);
  temp = Position();
  OnStart();
  for (size_t i = 0; i < hands.size(); ++i) {
    TakeRow(*hands[i], Table().BossGun.at(kFirstHandRow + i));
    Arm(hands[i], kTakesHits | kShowsBar | kTargeted);
  }
  action_ = StartRoutine(StartBossAction());
}

void Boss5::OnStart() {
  BaseBoss::OnStart();
  Arm(kGuns, kFights);
}

Routine Boss5::StartBossAction() {
  while (!isPhase) {
    co_await Seconds(kFiringTime);
    BeginHunt();
    co_await Seconds(kHuntingTime);
    EndHunt();
    co_await Seconds(kReturningTime);
  }
}

void Boss5::BeginHunt() {
  Disarm({kLeftRiveter, kRightRiveter, kCutter});
  isHunter = true;
  for (const GunBoss* hand : hands) {
    if (hand != nullptr) RigOf(*hand).Play("attack", true);
  }
  Invoke(&Boss5::FollowTarget, kFirstLungeDelay);
}

void Boss5::EndHunt() {
  for (const GunBoss* hand : hands) {
    if (hand != nullptr) RigOf(*hand).PlayEmpty(kHandsRelaxTime);
  }
  CancelInvoke();
  KillTweens(*object);
  CurveMoveToPos(temp, &Boss5::ResumeFire);
  isHunter = false;
}

void Boss5::ResumeFire() { Arm(kGuns, kShoots); }

void Boss5::FollowTarget() {
  if (Target) CurveMoveToPos(Target->LocalPosition(), &Boss5::MoveToSquad);
}

void Boss5::MoveToSquad() { CurveMoveToPos(SquadPos, &Boss5::FollowTargetSoon); }

void Boss5::FollowTargetSoon() { Invoke(&Boss5::FollowTarget, kNextLungeDelay); }

void Boss5::CurveMoveToPos(Vec2 pos, Step then) {
  if (!isHunter) return;
  TweenLocalAlong(*object, {CurveMiddle(pos), pos}, kLungeSpeed, PathType::CatmullRom)
      .SpeedBased()
      .Ease(Ease::Linear)
      .OnComplete(*this, then);
}

void Boss5::Update() {
  BaseBoss::Update();
  CheckChangePhase();
  if (!Target) return;
  TurnHands();
  if (isStartRotation && IsActive) LookAt2D(*Target, kGrapplerTurnSpeed, UP);
}

void Boss5::TurnHands() {
  for (const GunBoss* hand : hands) {
    if (hand == nullptr) continue;
    hand->object->SetLocalRotation(
        isHunter ? Utility::GetAngleBetweenPos(hand->Position(), Target->Position()) + 180
                 : Lerp(object->LocalRotation(), 0.0f, Time::Delta() / 2));
  }
}

void Boss5::CheckChangePhase() {
  if (isPhase || IsDying() || hands[0] || hands[1]) return;
  action_.Stop();
  CoStartChangePhase();
}

void Boss5::CoStartChangePhase() {
  IsActive = isPhase = isStartRotation = true;
  CurveMoveToPos(temp, &Boss5::OnStart);
  CancelInvoke(&Boss5::FollowTarget);
  heathObj->SetActive(true);
  bossAnim->PlayAnimBoss("chuyen", false, true, 0,
                         [this] { bossAnim->PlayAnimBoss("idle2", true); });
  Disarm({kCutter});
  if (listGun[kCutter]) listGun[kCutter]->Laser();
}

void Boss5::SilenceGuns() {
  BaseBoss::SilenceGuns();
  ExplodeAudibly();
}

}  // namespace ember
