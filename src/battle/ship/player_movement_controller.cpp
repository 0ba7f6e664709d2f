#include "battle/ship/player_movement_controller.h"

#include "battle/field/ui_controller.h"
#include "battle/game_controller.h"
#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "data/saves/data_controller.h"
#include "data/state/constants.h"
#include "data/state/global.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

// With the centre setting, the finger must come down this near, and the ship then sits above it.
constexpr float kGrabReach = 2;
constexpr float kFingerClearance = 1;

constexpr float kWindUpDepth = 3;
constexpr float kWindUpSpeed = 5;
constexpr float kExitOvershoot = 2;
constexpr float kExitSpeed = 20;

}  // namespace

void PlayerMovementController::Start() {
  touchCamera_ = GameController::Instance->MainCamera;
  Global::Instance->isPause = false;
}

void PlayerMovementController::TouchMove() {
  const GameState state = GameController::Instance->State();
  if (state != GameState::IsPlaying) {
    // A drag under way lasts through a pause, and nothing that the fingers do meanwhile counts.
    if (state == GameState::Win && !std::exchange(end_, true)) RunTimed(EndAnimation());
    return;
  }
  const std::span<const Touch> touches = Input::Get().Touches();
  if (touches.empty()) return;

  const Touch& touch = touches.front();
  const Vec2 pos = touchCamera_->ScreenToWorld(touch.position);
  // A cancelled touch ends its drag as a lifted one does, or the ship would lean until the next.
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    EndDrag();
  } else if (touch.phase == TouchPhase::Began) {
    finger_ = touch.finger;
    BeginDrag(pos);
  } else if (finger_ != touch.finger) {
    // Put down beside the one that steered and left first, or while the battle was not played:
    // it starts no drag until it comes down again, so a finger on a skill button never steers.
    EndDrag();
    finger_ = touch.finger;
  } else if (touch.phase == TouchPhase::Moved && isTouch) {
    Drag(pos);
  }
  lastPos_ = pos;
  ShowLean();
}

void PlayerMovementController::BeginDrag(Vec2 pos) {
  isTouch = true;
  if (!Global::Instance->isTouchCentre) return;
  const Vec2 gap = glm::abs(pos - Position());
  isTouch =
      std::max(gap.x, gap.y) < kGrabReach && pos.y + kFingerClearance <= Constants::CameraSize;
  if (isTouch) SetPosition(pos + Vec2(0, kFingerClearance));
}

void PlayerMovementController::Drag(Vec2 pos) {
  const Rect area =
      Rect::Around(Vec2(0), {UIController::ScreenSize().x, 2 * Constants::CameraSize});
  const Vec2 nextPos = Position() + (pos - lastPos_);
  if (area.Contains(nextPos)) SetPosition(nextPos);
  isLeft = pos.x < lastPos_.x;
  isRight = pos.x > lastPos_.x;
}

void PlayerMovementController::EndDrag() {
  isTouch = isLeft = isRight = false;
  finger_.reset();
}

void PlayerMovementController::ShowLean() {
  playerAnim->SetBool(ship_flags::kLeft, isLeft);
  playerAnim->SetBool(ship_flags::kRight, isRight);
}

Routine PlayerMovementController::EndAnimation() {
  Log("End ----------");
  PlayerAircraft& ship = *UnitController::Instance->SamplePlayer;
  ship.IsActive = false;
  // The finger that steered may still be down, but the flight is the ship's own.
  EndDrag();
  ShowLean();
  ship.StopFire();

  const float exitY = UIController::Playfield().max.y + kExitOvershoot;
  co_await TweenMoveY(*object, Position().y - kWindUpDepth, kWindUpSpeed)
      .SpeedBased()
      .Ease(Ease::InQuad)
      .Finished();
  co_await TweenMoveY(*object, exitY, kExitSpeed).SpeedBased().Ease(Ease::Linear).Finished();

  GameController::Instance->End(GameState::Win);
  Log("End : {}----------{}", Global::Instance->Level(),
      DataController::Instance->Data.CurrentLevel);
}

}  // namespace ember
