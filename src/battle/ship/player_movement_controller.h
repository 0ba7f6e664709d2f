// Steers the ship by the motion of the first finger, and flies it off the screen after a win.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/component.h"

namespace ember {

class Animator;
class Camera;

// The bools of a ship's or a drone's animator.
namespace ship_flags {
inline constexpr std::string_view kStart = "isStart";
inline constexpr std::string_view kLeft = "isLeft";
inline constexpr std::string_view kRight = "isRight";
}  // namespace ship_flags

class PlayerMovementController : public Component {
 public:
  Ref<Animator> playerAnim;

  bool isTouch = false;  // A drag is under way.
  // Which way the finger last moved.
  bool isLeft = false;
  bool isRight = false;

  void Start() override;
  void Update() override { TouchMove(); }

 private:
  void TouchMove();
  void BeginDrag(Vec2 pos);
  void Drag(Vec2 pos);
  void EndDrag();
  void ShowLean();
  Routine EndAnimation();

  Ref<Camera> touchCamera_;
  std::optional<int> finger_;
  Vec2 lastPos_{0};  // The finger's, in the world.
  bool end_ = false;
};

}  // namespace ember
