/*
 * Plays a sound when the box appears, runs its opening animation without a loop in the skin asked
 * for, and turns the skeleton's unlock event into a delayed kOpenGift. Start subscribes to that
 * event, and PlayAnimBox needs myAnim to be set.
 */
#include "weapons/effects/anim_ctrl.h"

#include "data/audio/ui_sfx_controller.h"
#include "data/state/notifications.h"
#include "weapons/effects/rigvo_anim_controller.h"

namespace ember {
namespace {

constexpr float kRevealDelay = 0.5f;

}  // namespace

void AnimCtrl::OnEnable() { PlaySound(&UISfxController::Sfx_OpenBox); }

void AnimCtrl::Start() {
  if (myAnim) myAnim->onEvent.Add(*this, &AnimCtrl::HandleEvent);
}

void AnimCtrl::PlayAnimBox(std::string_view skin) {
  myAnim->SetSkin(skin);
  myAnim->startingLoop = false;
  myAnim->Play(kBoxOpening);
}

void AnimCtrl::HandleEvent(const TrackEntry& /*entry*/, std::string_view event) {
  if (event == kUnlockEvent) Invoke(&AnimCtrl::open_gift, kRevealDelay);
}

void AnimCtrl::open_gift() { kOpenGift.Post(); }

}  // namespace ember
