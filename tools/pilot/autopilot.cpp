/*
 * Steers the ship with a simulated finger. Every few frames Look rebuilds the list of threats and
 * the wished-for place from the colliders and beams; BestDestination then weighs that place
 * against others nearby by simulating the move to each. In between, PlayFrame drags the finger
 * towards the last choice without looking again. Fly runs this once per step until the battle is
 * decided, the caller has had enough or the time is up, and then releases the finger.
 */
#include "pilot/autopilot.h"

#include <limits>

#include "battle/game_controller.h"
#include "battle/layers.h"
#include "battle/ship/player_aircraft.h"
#include "battle/ship/player_skill.h"
#include "battle/unit_controller.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "weapons/beams/laser_beam.h"
#include "weapons/beams/magic_beam_script.h"

namespace ember::pilot {
namespace {

// A person's limits: it takes in the field only every so many frames, and misses the place it
// means.
constexpr int kFewestFramesPerLook = 8;
constexpr int kMostFramesPerLook = 24;
constexpr float kThumbError = 0.25f;
constexpr float kTopSpeed = 9;
constexpr float kShotSpeed = 15;  // Near enough for leading a target, whatever the ship.
constexpr float kHomeRow = -5.5f;
constexpr float kEdgeMargin = 0.5f;
// Separate from the steering touch, so a skill can be tapped without letting go of the ship.
constexpr int kSkillFinger = 1;

// A move is judged at these moments of its future.
constexpr float kMomentLength = 0.05f;
// Together 16 * 0.05 = 0.8 s ahead.
constexpr int kMoments = 16;

// What makes one move worse than another.
constexpr float kHitCost = 400;
constexpr float kGrazeCost = 30;
constexpr float kGrazeDistance = 0.45f;
// Being out of line costs three times as much as being on the wrong row, as it is the sideways
// position that aims the guns.
constexpr float kOffTargetCost = 3;
constexpr float kOffRowCost = 1;

// Something that hurts: the box or, for a beam, the segment from `from` to `to`, grown by `radius`.
struct Threat {
  // For a box, its lower and upper corners; for a beam, its two ends.
  Vec2 from;
  Vec2 to;
  float radius = 0;
  Vec2 velocity{0};
  float weight = 1;
  bool isBeam = false;

  // The gap between `point` and the threat after `time` seconds, negative once the point is within
  // `radius`. Moving the point backwards by the threat's travel gives the same distance as moving
  // the threat forwards.
  float DistanceAt(Vec2 point, float time) const {
    point -= velocity * time;
    const Vec2 along = to - from;
    const Vec2 nearest =
        isBeam ? from + along * Clamp01(glm::dot(point - from, along) / glm::dot(along, along))
               : glm::clamp(point, from, to);
    return glm::distance(point, nearest) - radius;
  }
};

// Holds what was seen at the last look and the state of the finger between frames. What it saw is
// out of date by design until framesToLook_ runs out.
class Autopilot {
 public:
  explicit Autopilot(Driver& driver) : driver_(driver) {}

  void PlayFrame();
  void LetGo();

 private:
  void Look();
  void Notice(const Collider& collider);
  void NoticeBeams(const BaseEnemy& enemy);
  void Consider(Vec2 place, float reluctance);
  Vec2 BestDestination() const;
  float CostOf(Vec2 destination) const;
  void UseSkills();

  Driver& driver_;
  // Empty while nothing touches the screen.
  std::optional<Vec2> finger_;  // In the world.
  Vec2 destination_{0};
  int framesToLook_ = 0;

  // What it saw when it last looked.
  Vec2 position_{0};
  float radius_ = 0;
  Rect field_;
  std::vector<Threat> threats_;
  Vec2 wish_{0};  // Where it would be if nothing threatened it.
  // The lowest reluctance so far in this look; a new candidate has to beat it.
  float wishReluctance_ = 0;
  bool hasTarget_ = false;
};

// Needs a frame to put the finger down before it can drag. While the ship cannot be steered,
// because play has stopped, it has died or it is out of view, the finger is released, and a new
// touch begins once it can be again.
void Autopilot::PlayFrame() {
  const PlayerAircraft* ship = UnitController::Instance->SamplePlayer;
  if (GameController::Instance->State() != GameState::IsPlaying || ship->isDie ||
      !Camera::Main()->View().Contains(ship->Position())) {
    return LetGo();
  }
  const Camera& camera = *Camera::Main();
  if (!finger_) {
    finger_ = destination_ = ship->Position();
    return driver_.Finger(TouchPhase::Began, camera.WorldToScreen(*finger_));
  }
  // Starts at 0, so the first frame of dragging looks at once.
  if (--framesToLook_ < 0) {
    Random& dice = driver_.Dice();
    framesToLook_ = dice.Range(kFewestFramesPerLook, kMostFramesPerLook);
    Look();
    // The chosen place is missed by up to 0.25 in a random direction, and the miss stays the same
    // until the next look.
    const float slip = dice.Range(0.0f, kThumbError);
    destination_ = BestDestination() + Rotated({slip, 0}, dice.Range(0.0f, 360.0f));
    if (hasTarget_) UseSkills();
  }
  // The finger moves by the step that the ship should make and need not be on top of it. Stepping
  // from the ship's real position corrects for any drift at each frame.
  const Vec2 here = ship->Position();
  *finger_ += MoveTowards(here, destination_, kTopSpeed * Time::kFixedDelta) - here;
  driver_.Finger(TouchPhase::Moved, camera.WorldToScreen(*finger_));
}

// Cancelled rather than lifted: should the ship be under a button, that must not count as a tap.
void Autopilot::LetGo() {
  if (!finger_) return;
  driver_.Finger(TouchPhase::Canceled, Input::Get().Pointer());
  finger_.reset();
}

// Starts over at each look: with nothing to aim at or collect, the wish is the middle of the home
// row. The greatest possible float as reluctance lets the first candidate replace it.
void Autopilot::Look() {
  const Object& ship = *UnitController::Instance->SamplePlayer->object;
  const Vec2 size = ship.Get<Collider>()->Bounds().Size();
  const Rect view = Camera::Main()->View();
  position_ = ship.Position();
  // Treats the ship as a circle as wide as the longer side of its collider.
  radius_ = std::max(size.x, size.y) / 2;
  field_ = {view.min + kEdgeMargin, view.max - kEdgeMargin};

  threats_.clear();
  wish_ = {0, kHomeRow};
  wishReluctance_ = std::numeric_limits<float>::max();
  hasTarget_ = false;
  Physics::Get().ForEachCollider(layers::kTouchedByPlayerUnit,
                                 [this](const Collider& collider) { Notice(collider); });
  for (const BaseEnemy* enemy : UnitController::Instance->lsObjInSquad) {
    if (enemy != nullptr) NoticeBeams(*enemy);
  }
}

// One collider can be both a threat and a target. Upgrade items are neither, only places worth
// going to.
void Autopilot::Notice(const Collider& collider) {
  const Rect bounds = collider.Bounds();
  const Vec2 centre = bounds.Centre();
  const Vec2 velocity = collider.ObservedVelocity();
  const std::string_view tag = collider.object->tag;

  if (tag == tags::kItemUpgrade) {
    const bool near = centre.y < kHomeRow + 3 && field_.Contains(centre);
    // The 2 puts an item behind a target that is equally close to the ship.
    if (near) Consider(centre, glm::distance(centre, position_) + 2);
    return;
  }

  // How far the threat can travel within the simulated 0.8 s, plus 6: at speed 5 this is 4 + 6 =
  // 10. Things beyond it are left out, which keeps CostOf short.
  const float reach = glm::length(velocity) * kMomentLength * kMoments + 6;
  if (glm::distance(glm::clamp(position_, bounds.min, bounds.max), position_) < reach) {
    const bool fatal = tag == tags::kBoss || tag == tags::kLine;
    const float berth = fatal ? 0.9f : 0.1f;
    const float weight = fatal ? 20 : 3;
    // Behind a boss there is no way out: one that hunts the ship pins it to the top of the field.
    const Vec2 far =
        tag == tags::kBoss ? Vec2(bounds.max.x, std::max(bounds.max.y, field_.max.y)) : bounds.max;
    // A projectile becomes a circle round its centre with the default weight of 1. Other things
    // keep their box, with a margin and a greater weight.
    threats_.push_back(collider.projectile ? Threat{centre, centre, bounds.Size().x / 2, velocity}
                                           : Threat{bounds.min, far, berth, velocity, weight});
  }

  const auto* enemy = collider.object->Get<BaseEnemy>();
  if (enemy == nullptr || !enemy->IsAlive() || !enemy->IsInStage()) return;
  // At least 2 below the enemy, and never above the home row.
  const float row = std::min(kHomeRow, bounds.min.y - 2);
  // There is no room to get beneath it, so it is not a target, though it remains a threat.
  if (row < field_.min.y) return;
  // Aims where the enemy will be when the shot arrives. From 6 below, a shot takes 6 / 15 = 0.4 s,
  // so an enemy moving at 2 is led by 0.8.
  const float lead = velocity.x * std::min((centre.y - row) / kShotSpeed, 0.6f);
  // Near and low targets come first, those that will leave before those that stay, and a boss's
  // guns before its body.
  const bool stays = tag == tags::kBoss || enemy->Data.PathType == "PathLoop";
  // An enemy 2 to the side and 8 above the row scores 2 + 0.25 * 8 = 4, or 8 if it stays.
  const float reluctance =
      std::abs(centre.x + lead - position_.x) + 0.25f * (centre.y - row) + (stays ? 4.0f : 0.0f);
  Consider({centre.x + lead, row}, reluctance);
  hasTarget_ = true;
}

void Autopilot::NoticeBeams(const BaseEnemy& enemy) {
  const MagicBeamScript* lance = enemy.laserpoint;
  if (lance != nullptr && lance->isFire && lance->typeOfLaser == magic_beam::kStraightDown) {
    threats_.push_back({.from = lance->Position(),
                        .to = {lance->Position().x, field_.min.y - 1},
                        .radius = 0.25f,
                        .weight = 0.5f,
                        .isBeam = true});
  }
  for (const LaserBeam* beam : enemy.object->GetAllInChildren<LaserBeam>()) {
    if (!beam->ActiveAndEnabled() || !beam->laserDirPoint) continue;
    // A beam that is still preparing counts too, at a quarter of the weight of one that fires, so
    // the ship starts to leave its path early.
    if (!beam->isPrePair && !beam->isStartFire && !beam->laserOn) continue;
    threats_.push_back({.from = beam->rayInstantiatePos->Position(),
                        .to = beam->laserDirPoint->Position(),
                        .radius = 0.25f,
                        .weight = beam->isPrePair ? 0.5f : 2,
                        .isBeam = true});
  }
}

// Keeps the candidate with the least reluctance, and the earlier one on a tie. The place is
// clamped because a lead can point outside the field.
void Autopilot::Consider(Vec2 place, float reluctance) {
  if (reluctance >= wishReluctance_) return;
  wish_ = glm::clamp(place, field_.min, field_.max);
  wishReluctance_ = reluctance;
}

// Tries the wish, staying put, and twelve directions at each of four distances, 50 places in all.
// A later place must be strictly cheaper, so without threats the wish wins.
Vec2 Autopilot::BestDestination() const {
  Vec2 best = wish_;
  float leastCost = CostOf(wish_);
  const auto weigh = [&](Vec2 place) {
    place = glm::clamp(place, field_.min, field_.max);
    const float cost = CostOf(place);
    if (cost >= leastCost) return;
    best = place;
    leastCost = cost;
  };
  weigh(position_);
  for (const float distance : {0.4f, 1.0f, 2.0f, 3.6f}) {
    for (int angle = 0; angle < 360; angle += 30) {
      weigh(position_ + Rotated({distance, 0}, static_cast<float>(angle)));
    }
  }
  return best;
}

// Adds the cost of missing the wish to that of every threat met on the way. The ship is taken to
// fly straight at top speed and to stay where it arrives.
float Autopilot::CostOf(Vec2 destination) const {
  const Vec2 miss = glm::abs(destination - wish_);
  float cost = miss.x * kOffTargetCost + miss.y * kOffRowCost;
  for (int moment = 1; moment <= kMoments; ++moment) {
    const float time = static_cast<float>(moment) * kMomentLength;
    const Vec2 place = MoveTowards(position_, destination, kTopSpeed * time);
    // What is further off can still be dodged at a later look.
    const float urgency = 1 / static_cast<float>(moment + 1);
    for (const Threat& threat : threats_) {
      const float gap = threat.DistanceAt(place, time) - radius_;
      if (gap >= kGrazeDistance) continue;
      cost += urgency * threat.weight *
              (gap <= 0 ? kHitCost * (1 - gap) : kGrazeCost * (1 - gap / kGrazeDistance));
    }
  }
  return cost;
}

void Autopilot::UseSkills() {
  const auto* skills = World::Get().FindComponent<PlayerSkill>();
  if (skills == nullptr) return;
  // The order is the priority: the first one fully charged is tapped, and the return leaves the
  // others for a later look.
  for (const Image* charge : {skills->playerImg, skills->rocketImg, skills->shieldImg}) {
    if (charge == nullptr || !charge->ActiveAndEnabled() || charge->fillAmount < 1) continue;
    const Vec2 button = ScreenRect(*charge->object).Centre();
    Input::Get().ReportTouch(kSkillFinger, TouchPhase::Began, button);
    Input::Get().ReportTouch(kSkillFinger, TouchPhase::Ended, button);
    return;
  }
}

}  // namespace

void Fly(Driver& driver, float seconds, const std::function<bool()>& enough) {
  // Tested again at each step, since the battle may go away while the driver waits.
  const Ref<GameController> battle = GameController::Instance;
  if (!battle) throw Failure("there is no battle to fly in");
  Autopilot autopilot(driver);
  driver.WaitFor(
      [&] {
        // Checked before playing, so no touch is sent once the battle is decided.
        if (!battle || battle->IsDecided() || (enough && enough())) return true;
        autopilot.PlayFrame();
        return false;
      },
      seconds);
  // Whatever ended the wait, the finger may still be down, and it would otherwise stay so after
  // the flight.
  autopilot.LetGo();
}

}  // namespace ember::pilot
