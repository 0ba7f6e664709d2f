// The shared dialog that offers or confirms one item with its picture and amount, and the front end
// through which screens reach it. It is used in the same order as the message dialog.
#pragma once

#include <string>

#include "screens/dialogs/simple_popup.h"

namespace ember {

class RewardPopup : public Component, public DialogButtons {
 public:
  static inline Ref<RewardPopup> instance;

  Ref<Text> txtBtnNo;

  void Awake() override { instance = this; }

  void ShowPage();
  void ShowCurrentPage();
  // Begins a new offer: nothing is left of the last caller's actions.
  void ShowUp(const std::string& content = "", bool isYesNo = true, bool isStatus = false);
  // By the names of reward icons; an empty name hides that image.
  void AddAvatar(const std::string& frame, const std::string& avatar, const std::string& amount);
  void Hide();
};

class RewardPopupUI : public SimplePopup {
 public:
  // The item's picture, its frame and its amount.
  Ref<Image> khung_item;
  Ref<Image> avatar_item;
  Ref<Text> number;

  void Awake() override;

  void ShowReward(const std::string& content, bool isYesNo, bool isStatus);
  void AddAvatar(const std::string& frame, const std::string& avatar, const std::string& amount);
};

}  // namespace ember
