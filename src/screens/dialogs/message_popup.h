// The message dialog that all screens share, and the front end through which they reach it:
//
//   MessagePopup& message = *MessagePopup::instance;
//   message.ShowCurrentPage();
//   message.ShowUp("Sell this weapon?", true, false);
//   message.AddOnButtonYes(*this, &Armoury::Sell);
#pragma once

#include <string>

#include "screens/dialogs/simple_popup.h"
#include "screens/pages/c_panel.h"

namespace ember {

class MessagePopup : public Component, public DialogButtons {
 public:
  static inline Ref<MessagePopup> instance;

  Ref<CPanel> uiobject;
  Ref<UIButtonSimple> closeBtn;
  // Whoever offers a video shows this after ShowUp, and gives it an action with SetButtonAction.
  Ref<UIButtonSimple> watchAds;

  void Awake() override { instance = this; }
  // Tells the player what SavesKept holds for them, on the menus, once no dialog is open.
  void Update() override;

  void ShowPage();
  void ShowCurrentPage();
  // Begins a new message: nothing is left of the last caller's actions. With neither flag the
  // dialog has only its close control.
  void ShowUp(const std::string& content, bool isYesNo, bool isStatus);
  void AddAvatar(const Sprite* frame, const Sprite* avatar, bool isActive);
  void Hide();
  // Drops the panel, but its page stays the current one.
  void HideEspecial();

  void SetOnButtonClose(auto& owner, auto action) { SetButtonAction(*closeBtn, {owner, action}); }
};

class MessageUI : public SimplePopup {
 public:
  // An optional picture, and its frame.
  Ref<Image> khung_item;
  Ref<Image> avatar_item;

  void Awake() override;

  void ShowMessage(const std::string& content, bool isYesNo, bool isStatus);
  void AddAvatarMessage(const Sprite* frame, const Sprite* avatar, bool isActive);
};

}  // namespace ember
