/*
 * Works out when each bullet of a shot leaves, and at what angle and speed. The volley kinds share
 * one routine, which splits a running count into volley and place, asks the kind's LaunchOf for a
 * launch and hands it to ShotBullet. The homing shot runs its own loop and picks a target before
 * each bullet. Both loops begin with BeginShot and end with FinishedShot, which frees the shot to
 * fire again.
 */
#include "weapons/shots/shot_kinds.h"

#include "battle/unit_controller.h"
#include "engine/core/random.h"
#include "weapons/targets.h"

namespace ember {
namespace {

// How far a place is from the middle of a row, in places.
float FromMiddle(int place, int count) { return static_cast<float>(2 * place - (count - 1)) / 2; }

float ShareOfCircle(float place, int count) { return 360 * place / static_cast<float>(count); }

}  // namespace

// With a volley size of 3, bullet 7 is place 1 of volley 2. A count that is no multiple of the
// size leaves the last volley short.
Routine VlyVolleyShot::FireVolleys() {
  if (!BeginShot()) co_return;
  for (int i = 0; i < BulletCount(); ++i) {
    const int size = std::max(VolleySize(), 1);
    const int volley = i / size;
    const int place = i % size;
    if (volley > 0 && place == 0 && _BetweenDelay > 0) co_await Seconds(_BetweenDelay);

    // An empty launch uses up its place but takes no bullet from the pool.
    const std::optional<Launch> launch = LaunchOf(volley, place);
    if (!launch) continue;
    VlyBullet* bullet = GetBullet();
    // Breaks and does not return, so that FinishedShot still clears the firing flag.
    if (bullet == nullptr) break;
    ShotBullet(bullet, _BulletSpeed * launch->haste, _Angle + launch->turn, launch->steering);
  }
  FinishedShot();
}

// 10 bullets in 3 rings make volleys of 3, and the one left over starts a fourth.
int VlyCircleShot::VolleySize() const { return std::max(_BulletNum / std::max(ringCount, 1), 1); }

auto VlyCircleShot::LaunchOf(int volley, int place) -> std::optional<Launch> {
  return Launch{.turn = ShareOfCircle(static_cast<float>(2 * place + volley) / 2, VolleySize())};
}

auto VlyNwayShot::LaunchOf(int /*volley*/, int place) -> std::optional<Launch> {
  // A single way has no outermost offset, and the division below would be by zero.
  if (ways <= 1) return Launch{};
  const float offset = FromMiddle(place, ways);
  return Launch{.turn = gap * offset,
                .haste = 1 - edgeLag * std::abs(offset / FromMiddle(0, ways))};
}

auto VlySpiralShot::LaunchOf(int volley, int place) -> std::optional<Launch> {
  return Launch{.turn = ShareOfCircle(static_cast<float>(place), std::max(arms, 1)) +
                        step * static_cast<float>(volley)};
}

auto VlyRandomShot::LaunchOf(int /*volley*/, int /*place*/) -> std::optional<Launch> {
  Random& random = GameRandom();
  return Launch{.turn = random.Range(-spread / 2, spread / 2),
                .haste = 1 + random.Range(-speedSpread, speedSpread)};
}

auto VlyWaveShot::LaunchOf(int volley, int place) -> std::optional<Launch> {
  // With a `swing` of 20 and a `swingPeriod` of 8, volley 2 leans by 20 degrees, volley 4 by none
  // and volley 6 by -20.
  Launch launch = VlyNwayShot::LaunchOf(volley, place).value_or(Launch{});
  const float phase = ShareOfCircle(static_cast<float>(volley), std::max(swingPeriod, 1));
  launch.turn += swing * std::sin(Radians(phase));
  launch.steering = {.wave = waveRange > 0, .waveSpeed = waveSpeed, .waveRange = waveRange};
  return launch;
}

int VlyPaintShot::VolleySize() const {
  // An empty picture makes BulletCount 0, so LaunchOf never reads a row.
  return picture.empty() ? 0 : static_cast<int>(picture.front().size());
}

// The bottom row leaves first.
auto VlyPaintShot::LaunchOf(int volley, int place) -> std::optional<Launch> {
  const std::string_view row = picture.rbegin()[volley];
  const auto column = static_cast<size_t>(place);
  if (column >= row.size() || row[column] != kMark) return std::nullopt;
  return Launch{.turn = gap * FromMiddle(place, VolleySize())};
}

Routine VlyHomingShot::FireMissiles() {
  if (!BeginShot()) co_return;
  for (int i = 0; i < _BulletNum; ++i) {
    if (i > 0 && _BetweenDelay > 0) co_await Seconds(_BetweenDelay);
    ChooseTarget();
    VlyBullet* bullet = _TargetTransform ? GetBullet() : nullptr;
    if (bullet == nullptr) break;
    ShotBullet(bullet, _BulletSpeed, AngleTo(*_TargetTransform),
               {.homing = true, .target = _TargetTransform, .homingAngleSpeed = _HomingAngleSpeed});
  }
  FinishedShot();
}

void VlyHomingShot::ChooseTarget() {
  if (isEnemy) {
    if (!_TargetTransform && _SetTargetFromTag) _TargetTransform = FindTagged(_TargetTagName);
    return;
  }
  const BaseEnemy* nearest = EnemyNearestToPlayer();
  if (nearest == nullptr) return;
  // An enemy not yet in the stage leaves the last target standing, which must still pass the check
  // below.
  if (nearest->IsInStage()) _TargetTransform = nearest->object;
  if (_TargetTransform && !IsWellAhead(*_TargetTransform, Position())) _TargetTransform = nullptr;
}

}  // namespace ember
