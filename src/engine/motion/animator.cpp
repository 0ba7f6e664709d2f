/*
 * Keeps an object in one of several named states and plays that state's clip. The chained calls
 * only fill two lists. In each frame, Animate enters the target of the first transition that
 * applies, if there is one, and then advances the playhead, so a state entered in this frame
 * already moves on.
 */
#include "engine/motion/animator.h"

#include "engine/core/log.h"

namespace ember {

Animator& Animator::State(std::string name, std::function<void()> onEnter) {
  return State(Clip{std::move(name)}, std::move(onEnter));
}

Animator& Animator::State(Clip clip, std::function<void()> onEnter) {
  states_.push_back({std::move(clip), std::move(onEnter)});
  return *this;
}

Animator& Animator::When(std::string_view from, std::string_view flag, bool value,
                         std::string_view to) {
  transitions_.push_back({std::string(from), std::string(to), std::string(flag), value});
  return *this;
}

Animator& Animator::After(std::string_view from, std::string_view to) {
  return When(from, "", true, to);
}

// `raised_` holds the names of the bools that are true, each once, so a name that was never set
// reads as false.
void Animator::SetBool(std::string_view flag, bool value) {
  if (!value) {
    std::erase(raised_, flag);
  } else if (!GetBool(flag)) {
    raised_.emplace_back(flag);
  }
}

bool Animator::GetBool(std::string_view flag) const {
  return std::ranges::find(raised_, flag) != raised_.end();
}

void Animator::Play(std::string_view state) {
  const auto found =
      std::ranges::find_if(states_, [state](const Node& node) { return node.clip.name == state; });
  if (found == states_.end()) {
    return LogFailure("The animator of \"{}\" has no state \"{}\"", object->name, state);
  }
  // `states_` is a deque, so this pointer and the playhead's stay valid when State adds more. Both
  // are set before `onEnter` runs, so an `onEnter` that calls Play has the last word.
  current_ = &*found;
  playhead_.Start(&found->clip);
  if (found->onEnter) found->onEnter();
}

std::string_view Animator::CurrentState() const {
  return current_ != nullptr ? std::string_view(current_->clip.name) : "";
}

void Animator::OnEnable() {
  if (!states_.empty()) Play(states_.front().clip.name);
}

void Animator::OnDisable() { raised_.clear(); }

void Animator::Animate() {
  // States that were added while it was already awake.
  if (current_ == nullptr) OnEnable();
  const auto taken =
      std::ranges::find_if(transitions_, [this](const Transition& each) { return Applies(each); });
  if (taken != transitions_.end()) Play(taken->to);
  playhead_.Advance(unscaled ? Time::UnscaledDelta() : Time::Delta());
}

bool Animator::Applies(const Transition& transition) const {
  // Without the check of the destination, a flag that stays raised would enter the state anew in
  // each frame and hold its clip near the start.
  const bool leavesHere = transition.from == kAnyState ? transition.to != CurrentState()
                                                       : transition.from == CurrentState();
  if (!leavesHere) return false;
  return transition.flag.empty() ? playhead_.Playing() == nullptr
                                 : GetBool(transition.flag) == transition.value;
}

}  // namespace ember
