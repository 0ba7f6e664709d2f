// Plays the named animations of a boss or of a lucky box.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/motion/skeleton.h"

namespace ember {

// The animation in which a box opens, and its event for the moment when the lid gives.
inline constexpr std::string_view kBoxOpening = "animation";
inline constexpr std::string_view kUnlockEvent = "unlock";

class RigvoAnimController : public Component {
 public:
  using OnEnd = std::function<void()>;

  Ref<Skeleton> myAnim;     // The box whose events are watched.
  Ref<Skeleton> animator;   // In the interface.
  Ref<Skeleton> animator1;  // The boss.

  // Every event of an animation that was started by name.
  Event<const TrackEntry&, std::string_view> RigvoEvent;
  // The lid of `myAnim` has given. The lucky box listens, and rolls its reward.
  Event<> onUnlock;

  // Opens `myAnim`.
  void PlayAnim();
  // On `animator`, unless that animation is already playing there.
  void PlayAnim(std::string_view anim, bool loop, bool mixPrevious = false, float delay = 0,
                OnEnd onEnd = {});
  // On `animator1`, always from the beginning.
  void PlayAnimBoss(std::string_view anim, bool loop, bool mixPrevious = false, float delay = 0,
                    OnEnd onEnd = {});
  // Freezes `animator` at that fraction of the animation.
  void playAnimtWithTime0(std::string_view anim, float yourPercent);
  void AddAnimToQueue(std::string_view anim, bool loop, float delay);

  void Start() override;

 private:
  void Configure(TrackEntry& entry, bool mixPrevious, float delay, OnEnd onEnd);
  void HandleEvent(const TrackEntry& entry, std::string_view event);
};

}  // namespace ember
