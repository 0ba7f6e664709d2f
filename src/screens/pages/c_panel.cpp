#include "screens/pages/c_panel.h"

#include "engine/motion/clip.h"
#include "engine/ui/canvas.h"

namespace ember {

void CPanel::SetActive(bool active) {
  const bool shown = object->ActiveSelf() && !IsHiding();
  if (active == shown) return;

  // A panel that was on its way out ends that first, so that its dialog is enabled afresh.
  if (active || hide.empty()) object->SetActive(false);
  if (active) object->SetActive(true);
  // Its dialog may have closed again as it was enabled.
  if (object->ActiveSelf() && !IsHiding()) BeginClip(active ? show : hide);
}

void CPanel::Update() {
  if (currentClip.empty()) return;
  const ClipPlayer& clips = *object->Get<ClipPlayer>();
  clipTime_ += Time::UnscaledDelta();
  clips.Sample(currentClip, clipTime_);
  if (clipTime_ < clips.Length(currentClip)) return;

  const bool wasHiding = IsHiding();
  EndClip();
  if (wasHiding) object->SetActive(false);
}

void CPanel::BeginClip(const std::string& clip) {
  EndClip();
  if (clip.empty()) return;
  currentClip = clip;
  clipTime_ = 0;
  object->Get<ClipPlayer>()->Sample(clip, 0);
  object->Get<CanvasGroup>()->blocksTouches = false;
  ++uiAnimation;
}

void CPanel::EndClip() {
  if (currentClip.empty()) return;
  currentClip.clear();
  object->Get<CanvasGroup>()->blocksTouches = true;
  uiAnimation = std::max(uiAnimation - 1, 0);
}

}  // namespace ember
