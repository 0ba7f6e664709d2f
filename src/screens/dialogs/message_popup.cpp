/*
 * Carries messages from whichever screen has one to the dialog that draws them. MessagePopup
 * handles the buttons and the pages and posts the content as notifications; MessageUI observes
 * these from Awake on and fills in the text and picture.
 */
#include "screens/dialogs/message_popup.h"

#include "data/saves/saves_kept.h"
#include "data/state/notifications.h"
#include "engine/core/world.h"
#include "screens/boot/scene_names.h"
#include "screens/pages/page_names.h"
#include "screens/pages/ui_server.h"

namespace ember {

void MessagePopup::ShowPage() { UIServer::main->ShowPage(kMessagePage); }

void MessagePopup::ShowCurrentPage() { UIServer::main->ShowCurrentPage(kMessagePage); }

void MessagePopup::ShowUp(const std::string& content, bool isYesNo, bool isStatus) {
  // Comes before the post, because the dialog's own ShowUp gives its buttons their closing
  // actions, and clearing later would strip them from any button the two share.
  ClearActions();
  SetOnButtonClose(*this, &MessagePopup::Hide);
  closeBtn->object->SetActive(!isYesNo && !isStatus);
  watchAds->object->SetActive(false);
  kShowMessage.Post(content, isYesNo, isStatus);
}

void MessagePopup::AddAvatar(const Sprite* frame, const Sprite* avatar, bool isActive) {
  kAddAvatarMessage.Post(frame, avatar, isActive);
}

void MessagePopup::Hide() {
  UIServer::main->PreviousPage();
  closeBtn->object->SetActive(false);
  watchAds->object->SetActive(false);
}

void MessagePopup::Update() {
  // Tested before TakeUntold, so that a message is taken only when it can be put up at once.
  if (World::Get().SceneName() != kMainScene ||
      UIServer::main->currentPage != UIServer::kDefaultPage) {
    return;
  }
  if (std::optional<std::string> untold = SavesKept::Get().TakeUntold()) {
    ShowPage();
    ShowUp(*untold, false, true);
  }
}

void MessagePopup::HideEspecial() { uiobject->SetActive(false); }

void MessageUI::Awake() {
  kShowMessage.Observe(*this, &MessageUI::ShowMessage);
  kAddAvatarMessage.Observe(*this, &MessageUI::AddAvatarMessage);
}

void MessageUI::ShowMessage(const std::string& content, bool isYesNo, bool isStatus) {
  // Hides the picture of the previous message, which is why a caller's AddAvatar must come after
  // ShowUp.
  AddAvatarMessage(nullptr, nullptr, false);
  ShowUp(content, isYesNo, isStatus);
}

void MessageUI::AddAvatarMessage(const Sprite* frame, const Sprite* avatar, bool isActive) {
  khung_item->sprite = frame;
  avatar_item->sprite = avatar;
  khung_item->object->SetActive(isActive);
  avatar_item->object->SetActive(isActive);
}

}  // namespace ember
