/*
 * Runs a laser from its order to fire through aiming, burning and rest. Routines set the timing
 * and the look of the line, and pass orders to the firing state through Change. LateUpdate then
 * acts on that state once a frame: it begins due starts, casts the ray while the beam burns, shows
 * the aiming line, or hides everything. An order therefore does not burn by itself; it needs a
 * later enableFiring, or the animation's call to actvieLaser.
 */
#include "weapons/beams/laser_beam.h"

#include "battle/layers.h"
#include "battle/ship/base_unit.h"
#include "battle/unit_controller.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "weapons/object_pool.h"

namespace ember {
namespace {

using beam_colors::kMagenta;
using beam_colors::kRed;
using beam_colors::kYellow;

constexpr int kLineOrder = 5;
constexpr float kStartDelay = 0.5f;
// What is above this height is still entering: it stops the beam, but is not hurt.
constexpr float kHighestHit = 9;
constexpr float kShortestBeam = 0.5f;
constexpr float kTextureSpan = 20;
constexpr float kScrollFactor = 3;

constexpr float kCycleAimSeconds = 2;
constexpr float kCycleAimWidth = 0.1f;
constexpr float kCycleFireWidth = 2;
constexpr float kBlastAimSeconds = 1;
constexpr float kBlastAimWidth = 0.2f;
constexpr float kBlastFireWidth = 1;

// The rotation only lays the glow along the beam's axis. Right and left share one angle, as -90
// and 270 are the same turn, and FitGlow's sign tells opposite directions apart. The table's order
// must match the enum's.
struct Bearing {
  Vec2 direction;
  float glowRotation;
};
// By LASER_DIRECTION.
constexpr Bearing kBearings[] = {{{0, 1}, 0}, {{0, -1}, 0}, {{1, 0}, -90}, {{-1, 0}, 270}};

// Matches part of a tag, so a longer tag that contains the word counts too.
bool HasTag(const Object& candidate, std::string_view tag) {
  return candidate.tag.find(tag) != std::string_view::npos;
}

bool IsEnemy(const Object& candidate) {
  return HasTag(candidate, tags::kUnit) || HasTag(candidate, tags::kGun) ||
         HasTag(candidate, tags::kBoss) || HasTag(candidate, tags::kRocket);
}

Vec2 ToHundredths(Vec2 point) { return glm::round(point * 100.0f) / 100.0f; }

}  // namespace

void LaserBeam::Awake() {
  lineRenderer = object->Get<LineRenderer>();
  lineRenderer->SetEnabled(false);
  lineRenderer->sortingOrder = kLineOrder;
  animator_ = object->Get<Animator>();
  laserGlow->SetActive(false);
  laserGlow->SetLocalRotation(kBearings[static_cast<size_t>(LaserDir)].glowRotation);
}

void LaserBeam::OnDisable() {
  // The routine goes first, so that it cannot order another firing after the beam is put out.
  cycle_.Stop();
  isPrePair = false;
  Extinguish();
  RemoveHit();
  lineRenderer->SetEnabled(false);
}

void LaserBeam::StartFire(float timeLife) {
  cycle_.Stop();
  // A time of 5 cycles and 1.5 pulses. Exactly 2 joins zero and less in the last branch, which
  // stays on without a routine.
  if (timeLife > kCycleAimSeconds) {
    cycle_ = RunTimed(Cycle(timeLife), object);
  } else if (timeLife > 0 && timeLife < kCycleAimSeconds) {
    cycle_ = RunTimed(Pulse(timeLife), object);
  } else {
    timeLaserLife = Time::kFixedDelta;
    SetMelting(true);
    Change(&LaserFiring::Order);
  }
}

void LaserBeam::StartLaserWithAngle(float angle, float timeLife) {
  object->SetLocalRotation(angle);
  cycle_.Stop();
  cycle_ = RunTimed(SingleBlast(timeLife), object);
}

// A time of 5 gives 3 seconds of rest, 2 of aiming and 5 of fire, in a round of 10. The start's
// half second comes out of the fire, and the line is hidden meanwhile unless the animation lights
// the beam early.
Routine LaserBeam::Cycle(float timeLife) {
  while (true) {
    isPrePair = false;
    Extinguish();
    co_await Seconds(timeLife - kCycleAimSeconds);

    lineRenderer->gradient = {.colors = kRed, .alphas = {{0, 0.3f}, {1, 1}}};
    lineRenderer->SetWidth(kCycleAimWidth);
    isPrePair = true;
    co_await Seconds(kCycleAimSeconds);

    ShowAsFire(kCycleFireWidth);
    timeLaserLife = Time::kFixedDelta;
    isPrePair = false;
    Change(&LaserFiring::Order);
    co_await Seconds(timeLife);
  }
}

// Uses deactiveLaser, not Extinguish, so that pulses shorter than a start still show. With 0.4,
// the order is stopped at 0.4, the beam lights at about 0.5 and burns until the next stop at 1.2.
Routine LaserBeam::Pulse(float timeLife) {
  while (true) {
    SetMelting(true);
    Change(&LaserFiring::Order);
    co_await Seconds(timeLife);

    timeLaserLife = 1;
    deactiveLaser();
    co_await Seconds(timeLife);
  }
}

Routine LaserBeam::SingleBlast(float timeLife) {
  // Clears what an earlier way of firing left, as a beam still burning would hide the aiming
  // stage.
  Extinguish();
  lineRenderer->gradient = {.colors = kRed};
  lineRenderer->SetWidth(kBlastAimWidth);
  isPrePair = true;
  co_await Seconds(kBlastAimSeconds);

  lineRenderer->gradient = {.colors = kYellow};
  lineRenderer->SetWidth(kBlastFireWidth);
  isPrePair = false;
  Change(&LaserFiring::Order);
  co_await Seconds(timeLife);
  Extinguish();
}

void LaserBeam::ShowAsFire(float width) {
  auto& line = *object->Get<LineRenderer>();
  line.gradient = {.colors = {{0, kYellow}, {1, kMagenta}}};
  line.SetWidth(width);
}

void LaserBeam::deactiveLaser() {
  if (animator_) animator_->SetBool(kStartFlag, false);
  Change(&LaserFiring::Stop);
  SetMelting(false);
}

// A start left under way would set the beam burning through its rest.
void LaserBeam::Extinguish() {
  deactiveLaser();
  // The pending enableFiring must go as well, since Ignite lights the beam whatever stage it
  // finds.
  CancelInvoke();
  Change(&LaserFiring::PutOut);
}

void LaserBeam::enableFiring() { Change(&LaserFiring::Ignite); }

void LaserBeam::actvieLaser() { Change(&LaserFiring::Light); }

void LaserBeam::Change(void (LaserFiring::*step)()) {
  (firing_.*step)();
  // LateUpdate calls BeginStart without passing through here. That leaves both flags right,
  // because a due start and one under way both count as ordered.
  isStartFire = firing_.IsOrdered();
  laserOn = firing_.IsBurning();
}

// The share pulled back grows with each call, as the elapsed time adds up: with a lerpTime of 1
// and frames of 0.02 seconds, 2% and then 4% of what remains. The line must already hold two
// points.
void LaserBeam::turnOfLaser() {
  std::vector<Vec2>& points = lineRenderer->points;
  currentLerpTime_ = std::min(lerpTime, currentLerpTime_ + Time::Delta());
  if (glm::distance(points[0], points[1]) > kShortestBeam) {
    points[1] = Lerp(points[1], points[0], currentLerpTime_ / lerpTime);
  } else {
    lineRenderer->SetEnabled(false);
    currentLerpTime_ = 0;
  }
  SetMelting(false);
}

void LaserBeam::SetMelting(bool melting) {
  if (!laserMeltEmitter) return;
  melting ? laserMeltEmitter->Play() : laserMeltEmitter->Stop();
}

void LaserBeam::LateUpdate() {
  // True once for each start. While the order stands, each Ignite makes another start due, so this
  // repeats.
  if (firing_.BeginStart()) {
    if (animator_) animator_->SetBool(kStartFlag, true);
    Invoke(&LaserBeam::enableFiring, kStartDelay);
  }

  if (firing_.IsBurning()) {
    Cast();
  } else if (isPrePair) {
    Stretch(EndPoint());
    FitGlow();
  } else {
    RemoveHit();
    lineRenderer->SetEnabled(false);
    lineRenderer->points = {Vec2(0), Vec2(0)};
    laserGlow->SetActive(false);
  }
}

void LaserBeam::Cast() {
  const Vec2 origin = rayInstantiatePos->Position();
  const Vec2 way = laserDirPoint ? Normalized(laserDirPoint->Position() - origin) : Direction();
  const std::optional<RayHit> hit = Physics::Get().Raycast(origin, way, raySize, enemyHitLayer);
  Object* victim = hit ? hit->collider->object : nullptr;

  if (hit && victim != nullptr && (IsEnemy(*victim) || HasTag(*victim, tags::kPlayer))) {
    Stretch(hit->point);
    ShowHit(hit->point);
    // Frames go on during a pause. This comes last, as a kill may put the beam itself away.
    if (Time::Delta() > 0) Burn(*victim);
  } else {
    RemoveHit();
    // laserSize is a world coordinate here, not a length: a beam to the left with 5 ends at x = -5
    // wherever it begins.
    Stretch(IsSideways() ? ToHundredths({Direction().x * laserSize, origin.y}) : EndPoint());
    FitGlow();
  }
}

void LaserBeam::Burn(Object& victim) const {
  const float damage = dame * timeLaserLife;
  if (!IsEnemy(victim)) {
    if (auto* unit = victim.Get<BaseUnit>()) unit->OnHit(damage, nullptr);
    return;
  }
  auto* enemy = victim.Get<BaseEnemy>();
  // A victim with an enemy's tag but no BaseEnemy stops the beam and takes no damage.
  if (enemy == nullptr || !enemy->IsAlive() || victim.Position().y >= kHighestHit) return;
  Log("deme {}", damage);
  enemy->OnHit(damage, false);
}

void LaserBeam::ShowHit(Vec2 point) {
  // One effect is spawned per contact and then moved along, until RemoveHit gives it back to the
  // pool.
  if (!hitParticle_) hitParticle_ = ObjectPool::Spawn(laserHitEmitter, UnitController::Field());
  if (hitParticle_) hitParticle_->SetPosition(point);
}

void LaserBeam::RemoveHit() {
  if (Object* hit = std::exchange(hitParticle_, nullptr)) ObjectPool::Recycle(*hit);
}

void LaserBeam::Stretch(Vec2 end) {
  lineRenderer->SetEnabled(true);
  lineRenderer->points = {rayInstantiatePos->Position(), end};
  lineRenderer->textureScale = kTextureSpan / textureLengthScale;
  lineRenderer->textureOffset =
      glm::fract(lineRenderer->textureOffset - Time::Delta() * textureScrollSpeed * kScrollFactor);
}

// Needs the points that Stretch has just set. A line of 6 pointing down, with a glow size of 4,
// gets a y scale of -10.
void LaserBeam::FitGlow() {
  const float length = glm::distance(lineRenderer->points[0], lineRenderer->points[1]);
  const float sign = IsSideways() ? Direction().x : Direction().y;
  laserGlow->SetActive(true);
  laserGlow->SetLocalScale({laserGlow->LocalScale().x, (length + laserGlowSize) * sign});
}

Vec2 LaserBeam::Direction() const { return kBearings[static_cast<size_t>(LaserDir)].direction; }

bool LaserBeam::IsSideways() const { return Direction().y == 0; }

Vec2 LaserBeam::EndPoint() const {
  if (laserDirPoint) return ToHundredths(laserDirPoint->Position());
  // With no point to aim at, a downward beam from x = 1.26 and a laserSize of 5 ends at (1, -5).
  const Vec2 end = ToHundredths({rayInstantiatePos->Position().x, Direction().y * laserSize});
  return {std::nearbyint(end.x), end.y};
}

}  // namespace ember
