// A small state machine for looks, steered by named bools:
//
//   ship.Add<Animator>()
//       .State("level", [&rig] { rig.Play("idle", true); })
//       .State("left", [&rig] { rig.Play("left", true); })
//       .When("level", "isLeft", true, "left")
//       .When("left", "isLeft", false, "level");
//
// It enters its first state whenever it is enabled, and forgets its bools when it is disabled.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/motion/clip.h"

namespace ember {

class Animator : public Component {
 public:
  // As the source of a transition: every state but its destination.
  static constexpr std::string_view kAnyState = "*";

  bool unscaled = false;

  Animator& State(std::string name, std::function<void()> onEnter = {});
  // A state that plays a clip, and has its name.
  Animator& State(Clip clip, std::function<void()> onEnter = {});
  // Transitions are tried in the order in which they were added, and one is taken in a frame.
  Animator& When(std::string_view from, std::string_view flag, bool value, std::string_view to);
  // Taken when the clip of `from` has ended.
  Animator& After(std::string_view from, std::string_view to);

  void SetBool(std::string_view flag, bool value);
  bool GetBool(std::string_view flag) const;
  // Enters a state at once, whatever the transitions say.
  void Play(std::string_view state);
  std::string_view CurrentState() const;

  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;

 private:
  struct Node {
    Clip clip;
    std::function<void()> onEnter;
  };
  struct Transition {
    std::string from;
    std::string to;
    std::string flag;  // Empty for the end of the clip.
    bool value = true;
  };

  bool Applies(const Transition& transition) const;

  std::deque<Node> states_;
  std::vector<Transition> transitions_;
  std::vector<std::string> raised_;
  const Node* current_ = nullptr;
  Playhead playhead_;
};

}  // namespace ember
