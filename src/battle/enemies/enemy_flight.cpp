// How a BaseEnemy moves.

#include <cmath>

#include "battle/enemies/base_enemy.h"
#include "battle/unit_controller.h"
#include "data/shared/utility.h"
#include "data/state/global.h"
#include "data/tables/level_data_controller.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "weapons/beams/magic_beam_script.h"
#include "weapons/bosses/gun_boss.h"

namespace ember {
namespace {

constexpr int kDiverBeamTime = 3;
// Counted from the same MoveDelay as the beam: with a delay of 1 the beam starts at 1 and the dive
// at 4.1, just after the beam's 3 seconds.
constexpr float kDiveAfterBeam = 3.1f;
constexpr Vec2 kBossModeEntrance{0, 16};
constexpr float kCrashSpeed = 10;
constexpr float kCrashDamage = 1000;
constexpr float kSideExitDistance = 5;
// Pictures face down, and a path turns the x axis along itself.
constexpr float kNoseAlongPath = 90;

}  // namespace

void BaseEnemy::StartMove() {
  if (Data.PathName == UnitController::kNoPath) return;
  if (Data.Type != enemy_type::kDives) {
    if (Data.ID == enemy_id::kTurret) Log("Delay move:{}:{}", Data.MoveDelay, Data.ID);
    RunTimed(run(Data.MoveDelay));
  } else if (Data.ID == enemy_id::kBeamDiver) {
    Invoke(&BaseEnemy::beamfire, Data.MoveDelay);
    Invoke(&BaseEnemy::locot_run, Data.MoveDelay + kDiveAfterBeam);
  } else {
    Invoke(&BaseEnemy::locot_run, Data.MoveDelay);
  }
}

// Lays the unit's path out from where it stands.
bool BaseEnemy::PreparePattern() {
  path_ = UnitController::Instance->FindPath(Data.PathName);
  if (path_ == nullptr) {
    LogFailure("{} cannot fly the unknown path \"{}\"", object->name, Data.PathName);
    return false;
  }
  localWps_ = path_->wps;
  const Vec2 start = Position();
  // Moves the whole path so that its first point lies on the unit: from (2, 10), the points (0, 5)
  // and (1, 0) become (2, 10) and (3, 5). localWps_ is a copy, so the shared path asset stays as
  // it is.
  for (Vec2& waypoint : localWps_) waypoint = start + (waypoint - path_->wps.front());
  return true;
}

// Joins the loop to the end of the path: all of it, or only its first point.
void BaseEnemy::PrepareLoop(bool shifted) {
  // Cleared before any return, since an empty list is how the callers see that there is no loop.
  localWpsLoop_.clear();
  if (Data.LoopName.empty() || Data.LoopName == UnitController::kNoPath) return;
  loop_ = UnitController::Instance->FindPath(Data.LoopName);
  if (loop_ == nullptr) {
    return LogFailure("{} cannot fly the unknown loop \"{}\"", object->name, Data.LoopName);
  }
  localWpsLoop_ = loop_->wps;
  // With the path ending at (2, 5) and the loop starting at (0, 1), the shift is (2, 4), so a loop
  // point (3, 1) becomes (5, 5). This reads the end of localWps_, so PreparePattern must have run.
  const Vec2 shift = shifted ? localWps_.back() - loop_->wps.front() : Vec2(0);
  for (Vec2& waypoint : localWpsLoop_) waypoint += shift;
  localWpsLoop_.front() = localWps_.back();
}

Tween BaseEnemy::Fly(const PathAsset& pattern, std::span<const Vec2> waypoints, float speed) {
  // The tween is speed based, so when the record gives no speed the asset's duration is used as
  // one.
  return TweenAlong(*object, waypoints, speed > 0 ? speed : pattern.duration, pattern.pathType)
      .SpeedBased()
      .Ease(pattern.easeType);
}

Tween BaseEnemy::FlyPath(float delay) {
  if (path_->relative) SetPosition(localWps_.front());
  return Fly(*path_, localWps_, Data.MoveSpeedPath).Delay(delay);
}

Routine BaseEnemy::run(float moveDelay) {
  // This must come before PreparePattern, which lays the path out from the unit's position, and
  // before PrepareLoop, which reads the LoopName taken from the level.
  if (Data.ID == enemy_id::kWanderingBoss) {
    ScaleForBossMode();
    TakeLevelsBossPlace();
    Data.PathType = "PathLoop";
  }
  if (!PreparePattern()) co_return SelfDestroy();
  co_await Seconds(moveDelay);

  const Tween flight = FlyPath(Data.Timing);
  if (Data.PathType == "Path") {
    if (avatar) avatar->object->SetLocalRotation(kNoseAlongPath);
    flight.LookAhead().OnComplete(*this, &BaseEnemy::SelfDestroy);
    co_return;
  }
  const bool loops = Data.PathType == "PathLoop";
  PrepareLoop(/*shifted=*/loops);
  flight.OnComplete(*this, loops ? &BaseEnemy::OnLoopReached : &BaseEnemy::OnExitReached);
}

void BaseEnemy::OnLoopReached() {
  BeamAtPlayer();
  FireOnArrival();
  Loop();
}

void BaseEnemy::Loop() {
  if (localWpsLoop_.empty()) return;
  Fly(*loop_, localWpsLoop_, Data.MoveSpeedLoop).Closed().Loops(kLoopForever);
}

void BaseEnemy::OnExitReached() {
  // A unit with a beam goes no further: it stays here, and neither the exit nor OnMoveComplete
  // follows.
  if (laserpoint) return BeamAtPlayer();
  if (localWpsLoop_.empty()) return;
  FireOnArrival();
  Fly(*loop_, localWpsLoop_, Data.MoveSpeedLoop).OnComplete(*this, &BaseEnemy::SelfDestroy);
  OnMoveComplete();
}

void BaseEnemy::BeamAtPlayer() {
  if (laserpoint && Data.ID == enemy_id::kFortress) laserpoint->StartFire(0, magic_beam::kToPlayer);
}

void BaseEnemy::beamfire() {
  if (laserpoint) laserpoint->StartFire(kDiverBeamTime, magic_beam::kStraightDown);
}

void BaseEnemy::locot_run() {
  if (!PreparePattern()) return SelfDestroy();
  if (laserpoint && Data.ID == enemy_id::kBeamDiver) laserpoint->StopFire();
  // A dive at no speed would never end.
  if (Data.MoveSpeedPath <= 0) Data.MoveSpeedPath = path_->duration;
  // Only the height of the path's last point is used: a unit at (2, 10) whose path ends at (6, 2)
  // falls to y 2 with its x still 2.
  TweenMoveY(*object, localWps_.back().y, Data.MoveSpeedPath)
      .SpeedBased()
      .Ease(Ease::Linear)
      .OnComplete(*this, &BaseEnemy::OnDiveEnded);
}

// A twin-gun unit opens fire on its own time.
void BaseEnemy::OnDiveEnded() {
  // From here Update goes on with the fall at MoveSpeedPath, until the unit is low enough to be
  // removed.
  isMoveY = true;
  if (Data.ID == enemy_id::kTwinGuns) return;
  for (GunBoss* gun : lsBaseEnemy) {
    if (gun != nullptr) gun->IsActive = true;
  }
  StartGuns();
}

void BaseEnemy::BossRun() {
  const GameType type = Global::Instance->Type;
  if (type == GameType::Boss) SetPosition(kBossModeEntrance);
  // It takes its hit points and damage from the boss tables when it arms itself, and only then.
  if (type == GameType::Campaign) TakeLevelsBossPlace();
  if (!PreparePattern()) return;
  PrepareLoop(/*shifted=*/true);
  FlyPath(Data.MoveDelay).OnComplete(*this, &BaseEnemy::OnBossEntered);
}

void BaseEnemy::OnBossEntered() {
  if (OnMoveComplete.Empty()) return;
  OnMoveComplete();
  Loop();
}

// A wave unit that stands in for a boss has no row in the boss tables: boss mode scales its own.
void BaseEnemy::ScaleForBossMode() {
  const Global& global = *Global::Instance;
  if (global.Type == GameType::Boss) {
    const ListBossModeConfig& boss =
        LevelDataController::Instance->lsBossConfig[global.BossNumber - 1];
    const BossModeConfig& difficulty = boss.lsBossConfig[static_cast<size_t>(global.Mode)];
    // This changes the unit's own record, so it may run only once after SetUp: an HpIndex of 1.5
    // makes 200 into 300, and a second pass would make 450. CurrentHP follows afterwards, so the
    // unit starts at full health.
    Data.HP *= difficulty.HpIndex;
    Data.Dame *= difficulty.AttackIndex;
  }
  Data.CurrentHP = Data.HP;
}

void BaseEnemy::TakeLevelsBossPlace() {
  const Level& level = *UnitController::Instance->levelData;
  Data.Column = level.column_b;
  Data.row = level.row_b;
  Data.LoopName = level.LoopName_b;
  Data.MoveSpeedLoop = level.speedBoss;
  SetPosition({Data.Column, Data.row});
}

Vec2 BaseEnemy::CurveMiddle(Vec2 pos) const {
  const Vec2 from = object->LocalPosition();
  const Vec2 way = pos - from;
  const float bulge = GameRandom().Range(0.1f, 0.5f);
  Vec2 middle = (from + pos) / 2.0f;
  const int across = std::abs(way.x) <= std::abs(way.y) ? 0 : 1;
  // The bend is on the shorter axis and lies just past the target. From (0, 0) to (2, 6) with a
  // bulge of 0.3, the middle (1, 3) becomes (2.3, 3).
  middle[across] = pos[across] + (way[across] > 0 ? bulge : -bulge);
  return middle;
}

Tween BaseEnemy::CurveTo(Vec2 pos, float speed) {
  return TweenLocalAlong(*object, {CurveMiddle(pos), pos}, speed, PathType::CatmullRom)
      .SpeedBased()
      .Ease(Ease::Linear);
}

void BaseEnemy::CurveMoveToPos(Vec2 pos, std::function<void()> callback) {
  onCurveEnded_ = std::move(callback);
  CurveTo(pos, kCrashSpeed).OnComplete(*this, [this] {
    // With this class's OnHit, a unit of 1500 hit points goes on with 500 and gets its callback,
    // while one of 800 dies.
    OnHit(kCrashDamage, false);
    // What was planned for a unit that the crash has killed must not follow it into the pool.
    if (IsActive) EndCurve();
  });
}

void BaseEnemy::CurveJumpToPos(Vec2 pos, std::function<void()> callback) {
  const Vec2 from = object->LocalPosition();
  const float back = from.x - pos.x;
  const float sideStep = GameRandom().Range(0.4f, 0.6f);
  const float hop = GameRandom().Range(0.4f, 0.6f);
  // The first point steps away from the target and hops above the lower end: from (4, 5) to (1,
  // 2), with 0.5 for both, it is (4.5, 2.5).
  const Vec2 first{from.x + (back > 0 ? sideStep : -sideStep), std::min(from.y, pos.y) + hop};
  const Vec2 second{back / 2 + 2 * std::abs(first.x), first.y + (pos.y - first.y) / 3};

  onCurveEnded_ = std::move(callback);
  TweenLocalAlong(*object, {first, second, pos}, Data.MoveSpeedPath, PathType::CatmullRom)
      .SpeedBased()
      .OnComplete(*this, &BaseEnemy::EndCurve);
}

void BaseEnemy::EndCurve() {
  // Emptied before the call, so a callback may start a new curve and set its own end.
  if (const auto callback = std::exchange(onCurveEnded_, nullptr)) callback();
}

void BaseEnemy::FollowTarget() {
  if (!Target) return;
  // Changed before the curve starts, as that runs in the parent's space. The target's place is
  // taken once; its later moves are not followed.
  object->SetParent(UnitController::Field());
  CurveMoveToPos(Target->LocalPosition(),
                 [this] { object->SetParent(UnitController::Instance->SquadField); });
}

void BaseEnemy::StartMoveFollow() { StartRoutine(CoStartMoveFollow()); }

Routine BaseEnemy::CoStartMoveFollow() {
  co_await Seconds(followDelay);
  if (!Target) co_return;
  object->SetParent(UnitController::Field());
  // The crash alone may not kill, so the callback takes the full HP as well: 1500 points become
  // 500, then -1000.
  CurveMoveToPos(Target->LocalPosition(), [this] { OnHit(Data.HP, false); });
}

void BaseEnemy::MoveHorizontal() {
  const float x = Position().x;
  // The exit leads away from x 0: a unit at 3 goes to 8, one at -3 to -8, and 0 itself counts as
  // right.
  TweenMoveX(*object, x + (x >= 0 ? kSideExitDistance : -kSideExitDistance), Data.MoveSpeedPath)
      .OnComplete(*this, &BaseEnemy::SelfDestroy);
}

void BaseEnemy::FaceTarget() {
  if (LookAt != MoveOrientation::Target) return;
  if (!Target && ID == enemy_id::kTurret) Log("kkkkkkkk");
  if (!Target || !shootPoint) return;
  const float angle = Utility::GetAngleBetweenPos(Position(), Target->Position()) + 180;
  object->SetLocalRotation(angle);
  shootPoint->SetLocalRotation(angle);
}

}  // namespace ember
