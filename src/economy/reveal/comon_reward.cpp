/*
 * Waits for three notifications and reveals what was granted. A plain reward goes straight to its
 * panel, while equipment takes two steps: ExposeEquip plays the box and remembers the item, and
 * open_gift then shows it. Opening and closing play clips that StepClip advances each frame, so a
 * closing overlay stays active until its hide clip ends.
 */
#include "economy/reveal/comon_reward.h"

#include "battle/game_controller.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "data/state/notifications.h"
#include "engine/motion/clip.h"
#include "weapons/effects/anim_ctrl.h"

namespace ember {

void ComonReward::Start() {
  kExposeReward.Observe(*this, &ComonReward::ExposeReward);
  kExposeEquip.Observe(*this, &ComonReward::ExposeEquip);
  kOpenGift.Observe(*this, &ComonReward::open_gift);
}

void ComonReward::SetActive(bool active) {
  // An overlay on its way out counts as hidden, so that a grant in that moment opens it again.
  if (active == (bodyObject->ActiveSelf() && !IsClosing())) return;
  if (active) PlaySound(&UISfxController::Sfx_Success);
  // With a hide clip the body stays active, since the clip could not be seen otherwise; StepClip
  // switches it off at the end. Without one it goes at once.
  if (active || hide.empty()) bodyObject->SetActive(active);
  BeginClip(active ? show : hide);
}

void ComonReward::OnClick_OK() {
  if (GameController::Instance) GameController::Instance->isClaim = true;
  oKBtn->SetActive(false);
  // Reveal only switches panels on, so rewards that arrive before OK are shown together. All of
  // them are cleared here for the next opening.
  for (const RewardPanel* panel :
       {&goldObj, &gemObj, &energyObj, &airPieceObj, &dronePieceObj, &powerupObj, &equipObj}) {
    panel->object->SetActive(false);
  }
  SetActive(false);
}

bool ComonReward::OnBack() {
  // While the box is open, the key is taken but does nothing, so the equipment cannot be skipped
  // before open_gift shows it.
  if (subObject->ActiveSelf()) return true;
  if (!bodyObject->ActiveSelf()) return false;
  // Pressing back again during the hide clip does not restart it, because SetActive already counts
  // the overlay as hidden.
  OnClick_OK();
  return true;
}

void ComonReward::ExposeReward(const RewardInfo& reward) {
  const RewardPanel* panel = PanelFor(reward.id);
  // A kind without a panel does not open the overlay at all.
  if (panel == nullptr) return;
  Reveal(*panel);
  if (panel->icon) Common::SetIconImageReward(*panel->icon, reward.name, panel == &energyObj);
  if (panel->amount) {
    panel->amount->text =
        std::to_string(reward.number) + (panel == &dronePieceObj ? " drone pieces" : "");
  }
}

void ComonReward::ExposeEquip(const EquipData& equip, std::string_view kind) {
  subObject->SetActive(true);
  subObject->GetInChildren<AnimCtrl>()->PlayAnimBox(fmt::format("skin{}", equip.classEquip));
  equipInfo = equip;
  // This is a view that outlives the call, so it is set to one of the two constants and not to the
  // caller's text. Anything that is not a weapon counts as armour.
  typeInfo = kind == kWeaponKind ? kWeaponKind : kArmourKind;
}

void ComonReward::open_gift() {
  Reveal(equipObj);
  Common::SetIconImageReward(*equipObj.icon, fmt::format("{}_{}", typeInfo, equipInfo.id), false);
  Common::SetIconImageReward(*equipFrame, fmt::format("Class_{}", equipInfo.classEquip), false);
  // A weapon with id 7 is looked up as "weapon_7", and any other equipment with that id as
  // "armor_7".
  equipObj.amount->text = Global::Instance->currentLanguage.Text(
      fmt::format("{}_{}", typeInfo == kWeaponKind ? "weapon" : "armor", equipInfo.id));
  subObject->SetActive(false);
}

RewardPanel* ComonReward::PanelFor(RewardKind kind) {
  switch (kind) {
    case RewardKind::Gold:
      return &goldObj;
    case RewardKind::Gems:
      return &gemObj;
    case RewardKind::Energy:
      return &energyObj;
    case RewardKind::ShipPieces:
      return &airPieceObj;
    case RewardKind::DronePieces:
      return &dronePieceObj;
    case RewardKind::PowerUpItem:
      return &powerupObj;
    default:
      return nullptr;
  }
}

void ComonReward::Reveal(const RewardPanel& panel) {
  // If the overlay was closing, this replaces the hide clip, so StepClip no longer switches the
  // body off under the new reward.
  SetActive(true);
  panel.object->SetActive(true);
  oKBtn->SetActive(true);
}

void ComonReward::BeginClip(const std::string& clip) {
  currentClip = clip;
  clipTime_ = 0;
  // The first pose is applied at once, so the old one is not seen until the next update.
  if (!clip.empty()) object->Get<ClipPlayer>()->Sample(clip, 0);
}

void ComonReward::StepClip() {
  if (currentClip.empty()) return;
  const ClipPlayer& clips = *object->Get<ClipPlayer>();
  clipTime_ += Time::UnscaledDelta();
  clips.Sample(currentClip, clipTime_);
  if (clipTime_ < clips.Length(currentClip)) return;
  // IsClosing compares currentClip, so it has to be asked before the name is cleared.
  if (IsClosing()) bodyObject->SetActive(false);
  currentClip.clear();
}

}  // namespace ember
