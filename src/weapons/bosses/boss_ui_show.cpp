/*
 * Fades the banner in and out by sampling its clips by hand. SetActive picks the clip and shows
 * its first frame, and Update moves it on until its length is reached; currentClip_ is null when
 * nothing plays.
 */
#include "weapons/bosses/boss_ui_show.h"

#include <algorithm>

#include "engine/motion/clip.h"
#include "engine/ui/canvas.h"

namespace ember {
namespace {

constexpr float kShowTime = 3;

}  // namespace

void BossUiShow::ShowUp() {
  SetActive(true);
  Invoke(&BossUiShow::Hide, kShowTime);
}

void BossUiShow::SetActive(bool active) {
  if (object->ActiveSelf() == active) return;
  const std::string& clip = active ? show : hide;
  currentClip_ = clip.empty() ? nullptr : &clip;
  // When hiding with a clip, the object stays active, or Update could not play it; Update switches
  // it off at the end.
  if (active || clip.empty()) object->SetActive(active);
  if (clip.empty()) return;

  clipTime_ = 0;
  object->GetOrAdd<ClipPlayer>().Sample(clip, clipTime_);
  LetTouchesThrough(true);
}

void BossUiShow::Update() {
  if (currentClip_ == nullptr) return;
  const auto& clips = object->GetOrAdd<ClipPlayer>();
  clipTime_ += std::min(Time::UnscaledDelta(), Time::kMaximumDelta);
  clips.Sample(*currentClip_, clipTime_);
  if (clipTime_ < clips.Length(*currentClip_)) return;

  if (std::exchange(currentClip_, nullptr) == &hide) object->SetActive(false);
  LetTouchesThrough(false);
}

void BossUiShow::LetTouchesThrough(bool through) {
  if (auto* group = object->Get<CanvasGroup>()) group->blocksTouches = !through;
}

}  // namespace ember
