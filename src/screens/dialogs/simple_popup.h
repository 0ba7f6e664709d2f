// The base of nearly every dialog: a text and up to three buttons, each of which closes it by going
// back one page. Open its page first, then fill it with ShowUp, then attach your own actions.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/text.h"
#include "screens/dialogs/dialog_buttons.h"

namespace ember {

class UIServer;

class SimplePopup : public Component, public DialogButtons {
 public:
  Ref<Text> txtContent;  // May be absent.
  Ref<Text> txtBtnNo;
  Ref<Object> gridBtn;

  // Shows Yes and No with `isYesNo`, and OK with `isStatus`. It does not open the dialog's page.
  virtual void ShowUp(const std::string& content, bool isYesNo, bool isStatus);
  // Plays the button sound and goes back one page.
  virtual void Hide();

  // For a builder to bind controls to.
  virtual void OnCompletedButton() {}
  virtual void OnCloseButton() {}
  virtual void OnNoButton() {}
  virtual void OnYesButton() { Hide(); }

  void SetOnShown(std::function<void()> action) { onShown = std::move(action); }
  void SetOnHidden(std::function<void()> action) { onHidden = std::move(action); }

 protected:
  // Kept for subclasses to run.
  std::function<void()> onShown;
  std::function<void()> onHidden;

 private:
  void Arm(UIButtonSimple* button, bool shown);
};

// The confirmation of a purchase.
class GiftReceivePopup : public SimplePopup {
 public:
  void AddBtnYes(auto& owner, auto action) { AddOnButtonYes(owner, action); }
};

// The confirmation before leaving the game or a battle, whose answers differ between the two.
class QuitPopup : public SimplePopup {
 public:
  using Answer = void (UIServer::*)();
  Answer stay = nullptr;
  Answer leave = nullptr;

  // Each with the button sound.
  void OnPressStay();
  void OnPressLeave();
};

}  // namespace ember
