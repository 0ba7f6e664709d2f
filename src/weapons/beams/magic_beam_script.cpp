/*
 * Borrows a beam from the pool for each firing and lays its line anew every frame between two ends
 * chosen by type. StopFire is the one way to give the beam back, and the timer, a new firing and a
 * lost end point all go through it. A timer that runs out also raises the callback.
 */
#include "weapons/beams/magic_beam_script.h"

#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "weapons/beams/beam_looks.h"
#include "weapons/object_pool.h"
#include "weapons/targets.h"

namespace ember {
namespace {

constexpr Vec2 kStraightDownReach{0, -30};

bool IsShown(const Object* point) { return point != nullptr && point->ActiveInHierarchy(); }

}  // namespace

void MagicBeamScript::StartFire(int time, int type, Object* start, Object* end) {
  // Returns the beam of an earlier firing and ends its timer, which would otherwise cut this one
  // short.
  StopFire();
  typeOfLaser = type;
  startpoint_ = start;
  endPoint_ = end;
  StartRoutine(CoStartFire(time));
}

Routine MagicBeamScript::CoStartFire(int time) {
  const bool link = typeOfLaser == magic_beam::kBetweenPoints;
  if (!link && typeOfLaser != magic_beam::kToPlayer && typeOfLaser != magic_beam::kStraightDown) {
    co_return;
  }
  beam = ObjectPool::Spawn(link ? lightBeamName : beamName, object);
  line_ = beam ? beam->Get<LineRenderer>() : nullptr;
  isFire = true;
  // Without a positive time the beam stays until something calls StopFire, and no callback
  // follows.
  if (time <= 0) co_return;

  co_await Seconds(static_cast<float>(time));
  StopFire();
  callback();
}

void MagicBeamScript::StopFire() {
  StopAllRoutines();
  isFire = false;
  // Emptied before it is recycled, so that the pooled line does not keep this firing's points.
  if (LineRenderer* line = std::exchange(line_, nullptr)) line->points.clear();
  if (Object* held = std::exchange(beam, nullptr)) ObjectPool::Recycle(*held);
}

void MagicBeamScript::StartPoint(int index) {
  switch (index) {
    case magic_beam::kToPlayer:
      start_ = Position();
      if (const Object* ship = PlayerShip()) end_ = ship->Position();
      break;
    case magic_beam::kBetweenPoints:
      if (!IsShown(startpoint_) || !IsShown(endPoint_)) return StopFire();
      start_ = startpoint_->Position();
      end_ = endPoint_->Position();
      break;
    case magic_beam::kStraightDown:
      start_ = Position();
      end_ = start_ + kStraightDownReach;
      break;
    default:
      break;
  }
}

void MagicBeamScript::GetDame(BaseEnemy& enemy) const { enemy.OnHit(dame, false); }

// After the tweens, so that the beam does not trail a frame behind a moving enemy.
void MagicBeamScript::LateUpdate() {
  if (!isFire || !line_) return;
  if (PlayerShip() == nullptr || !UnitController::Instance->SamplePlayer->IsActive) {
    // The firing itself goes on, so the beam shows again once the ship is active. BeamBurn does no
    // harm while the line is empty.
    return line_->points.clear();
  }
  StartPoint(typeOfLaser);
  // Checked again because StartPoint may have stopped the firing, which clears the line.
  if (line_) StretchBeam(*line_, start_, end_, textureLengthScale, textureScrollSpeed);
}

}  // namespace ember
