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
constexpr float kWaveInterval = 9;  // From the first of one wave to the first of the next.
constexpr size_t kYoungRow = 8;     // Of the table's guns.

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
// The change counts as under way for this long, though nothing waits for its end.
constexpr float kChangingTime = 3;

void TakeRow(BaseEnemy& enemy, const BossBaseInfo& row) {
  enemy.Data.HP = enemy.Data.CurrentHP = static_cast<float>(row.hp);
  enemy.Data.Dame = static_cast<float>(row.dame);
}

void ReleaseMiniBoss(Vec2 nest, const Ref<Object>& ship, const BossBaseInfo& row) {
  auto& young = *ObjectPool::Spawn<BaseEnemy>("MiniBoss04", UnitController::Field(), nest);
  young.IsActive = true;
  young.Target = ship;
  TakeRow(young, row);
  young.StartMoveFollow();
}

// The field's, not the Hive Mother's: a wave that has begun comes out whole, even once she is dead.
// She does not move while she sends them.
Routine ReleaseWave(Vec2 nest, Ref<Object> ship, BossBaseInfo row) {
  for (int i = 0; i < kYoungPerWave; ++i) {
    if (i > 0) co_await Seconds(kYoungInterval);
    ReleaseMiniBoss(nest, ship, row);
  }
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

// Only the start of a wave looks whether she still fights.
Routine Boss4::CoStartMiniBoss() {
  while (IsActive) {
    UnitController::Instance->RunTimed(
        ReleaseWave(pos->Position(), Target, Table().BossGun.at(kYoungRow)));
    co_await Seconds(kWaveInterval);
  }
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
  hunt_ = StartRoutine(Hunt());
}

// The way home is asked for while it still hunts, or it would stay where the hunt left it.
void Boss5::EndHunt() {
  for (const GunBoss* hand : hands) {
    if (hand != nullptr) RigOf(*hand).PlayEmpty(kHandsRelaxTime);
  }
  hunt_.Stop();
  KillTweens(*object);
  CurveMoveToPos(temp, &Boss5::ResumeFire);
  isHunter = false;
}

void Boss5::ResumeFire() { Arm(kGuns, kShoots); }

// Swoops at the ship and back to its place in the squad, again and again.
Routine Boss5::Hunt() {
  co_await Seconds(kFirstLungeDelay);
  while (Target) {
    co_await FollowTarget();
    co_await MoveToSquad();
    // The swoop ended among the tweens of the frame before this one, and the rest runs from then.
    co_await Seconds(kNextLungeDelay - Time::kFixedDelta);
  }
}

Routine Boss5::FollowTarget() { return Lunge(Target->LocalPosition()); }

Routine Boss5::MoveToSquad() { return Lunge(SquadPos); }

Routine Boss5::Lunge(Vec2 pos) {
  lunge_ = CurveMoveToPos(pos);
  co_await lunge_.Finished();
}

Tween Boss5::CurveMoveToPos(Vec2 pos, Step then) {
  if (!isHunter) return {};
  const Tween move = CurveTo(pos, kLungeSpeed);
  if (then != nullptr) move.OnComplete(*this, then);
  return move;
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
  StartRoutine(CoStartChangePhase());
}

// Only if the hands fell during a hunt does it fly home, and arm itself afresh when it is there.
// The hunt is over either way: a swoop under way would fight the flight home, and swoop on for
// good.
Routine Boss5::CoStartChangePhase() {
  IsActive = isPhase = isStartRotation = true;
  hunt_.Stop();
  lunge_.Kill();
  CurveMoveToPos(temp, &Boss5::OnStart);
  heathObj->SetActive(true);
  Disarm({kCutter});
  if (listGun[kCutter]) listGun[kCutter]->Laser();
  co_await Seconds(kChangingTime);
}

void Boss5::SilenceGuns() {
  BaseBoss::SilenceGuns();
  ExplodeAudibly();
}

}  // namespace ember
