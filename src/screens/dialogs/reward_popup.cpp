/*
 * Passes an offer from a screen to the dialog that draws it. RewardPopup clears old button actions
 * and posts the content and the item as two separate notifications, and RewardPopupUI, observing
 * both since Awake, fills the text, pictures and amount.
 */
#include "screens/dialogs/reward_popup.h"

#include "data/shared/common.h"
#include "data/state/notifications.h"
#include "screens/pages/page_names.h"
#include "screens/pages/ui_server.h"

namespace ember {
namespace {

void ShowIcon(Image& image, const std::string& name) {
  // An empty name skips the icon lookup as well, so the hidden image keeps its old sprite.
  image.object->SetActive(!name.empty());
  if (!name.empty()) Common::SetIconImageReward(image, name, true);
}

}  // namespace

void RewardPopup::ShowPage() { UIServer::main->ShowPage(kRewardPage); }

void RewardPopup::ShowCurrentPage() { UIServer::main->ShowCurrentPage(kRewardPage); }

void RewardPopup::ShowUp(const std::string& content, bool isYesNo, bool isStatus) {
  ClearActions();
  kShowReward.Post(content, isYesNo, isStatus);
}

void RewardPopup::AddAvatar(const std::string& frame, const std::string& avatar,
                            const std::string& amount) {
  kAddAvatarReward.Post(frame, avatar, amount);
}

// Makes no sound, unlike the closing action that SimplePopup gives its buttons.
void RewardPopup::Hide() { UIServer::main->PreviousPage(); }

void RewardPopupUI::Awake() {
  kShowReward.Observe(*this, &RewardPopupUI::ShowReward);
  kAddAvatarReward.Observe(*this, &RewardPopupUI::AddAvatar);
}

void RewardPopupUI::ShowReward(const std::string& content, bool isYesNo, bool isStatus) {
  // Leaves the pictures and amount as they were, so each new offer needs its own AddAvatar call.
  ShowUp(content, isYesNo, isStatus);
}

void RewardPopupUI::AddAvatar(const std::string& frame, const std::string& avatar,
                              const std::string& amount) {
  ShowIcon(*khung_item, frame);
  ShowIcon(*avatar_item, avatar);
  number->text = amount;
}

}  // namespace ember
