// The Yes, No and OK buttons of a dialog, and the actions that callers hang on them while the game
// runs. What the scene's builder bound to a button always stays.
//
//   message.SetOnButtonOK(*this, &Shop::OnNotEnoughGold);
#pragma once

#include "engine/motion/callback.h"
#include "screens/controls/ui_button_simple.h"

namespace ember {

// Runs after the actions that the button already has.
void AddButtonAction(UIButtonSimple& button, Callback action);
// In place of all actions that were given at run time, the one that closes the dialog included.
void SetButtonAction(UIButtonSimple& button, Callback action);
void ClearButtonActions(UIButtonSimple& button);
// Does nothing if the button still has its closing action.
void AddCloseAction(UIButtonSimple& button, Callback close);

// Each `action` is a member function of `owner`, or any callable.
class DialogButtons {
 public:
  // Any of them may be absent.
  Ref<UIButtonSimple> btnYes;
  Ref<UIButtonSimple> btnNo;
  Ref<UIButtonSimple> btnOK;

  // After these the button no longer closes the dialog: the action must.
  void SetOnButtonYes(auto& owner, auto action) { SetButtonAction(*btnYes, {owner, action}); }
  void SetOnButtonNo(auto& owner, auto action) { SetButtonAction(*btnNo, {owner, action}); }
  void SetOnButtonOK(auto& owner, auto action) { SetButtonAction(*btnOK, {owner, action}); }

  void AddOnButtonYes(auto& owner, auto action) { AddButtonAction(*btnYes, {owner, action}); }
  void AddOnButtonNo(auto& owner, auto action) { AddButtonAction(*btnNo, {owner, action}); }
  void AddOnButtonOK(auto& owner, auto action) { AddButtonAction(*btnOK, {owner, action}); }

 protected:
  ~DialogButtons() = default;

  void ClearActions();
};

}  // namespace ember
