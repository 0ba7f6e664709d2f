/*
 * Drives separate animation players: myAnim opens the box and reports its unlock event through
 * onUnlock, animator plays and queues animations by name, and animator1 serves PlayAnimBoss. The
 * PlayAnim with options and PlayAnimBoss both pass their new track entry to Configure, which sets
 * blending, delay and callbacks on that entry alone.
 */
#include "weapons/effects/rigvo_anim_controller.h"

namespace ember {

void RigvoAnimController::Start() {
  if (myAnim) myAnim->onEvent.Add(*this, &RigvoAnimController::HandleEvent);
}

void RigvoAnimController::PlayAnim() {
  myAnim->startingLoop = false;
  myAnim->Play(kBoxOpening);
}

void RigvoAnimController::PlayAnim(std::string_view anim, bool loop, bool mixPrevious, float delay,
                                   OnEnd onEnd) {
  // Asking for the animation that is already current does not restart it, and the onEnd passed
  // with that request is dropped without being called.
  if (animator->CurrentName() == anim) return;
  Configure(animator->Play(anim, loop), mixPrevious, delay, std::move(onEnd));
}

void RigvoAnimController::PlayAnimBoss(std::string_view anim, bool loop, bool mixPrevious,
                                       float delay, OnEnd onEnd) {
  Configure(animator1->Play(anim, loop), mixPrevious, delay, std::move(onEnd));
}

void RigvoAnimController::Configure(TrackEntry& entry, bool mixPrevious, float delay, OnEnd onEnd) {
  if (!mixPrevious) entry.mixDuration = 0;
  entry.delay = delay;
  if (onEnd) entry.onComplete.Add(*this, [end = std::move(onEnd)](const TrackEntry&) { end(); });
  if (!RigvoEvent.Empty()) entry.onEvent.Add(*this, RigvoEvent);
}

void RigvoAnimController::playAnimtWithTime0(std::string_view anim, float yourPercent) {
  TrackEntry& entry = animator->Play(anim);
  // A time scale of zero freezes the animation on one pose: with a length of 2 s and yourPercent
  // at 0.25, it shows the pose at 0.5 s.
  entry.timeScale = 0;
  entry.trackTime = entry.Duration() * yourPercent;
}

void RigvoAnimController::AddAnimToQueue(std::string_view anim, bool loop, float delay) {
  // A mix duration of zero makes the queued animation cut in without blending from the one before.
  animator->Queue(anim, loop, delay).mixDuration = 0;
}

void RigvoAnimController::HandleEvent(const TrackEntry& /*entry*/, std::string_view event) {
  if (event == kUnlockEvent) onUnlock();
}

}  // namespace ember
