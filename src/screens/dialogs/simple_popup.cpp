/*
 * Fills a dialog's text, shows the buttons asked for and gives them their default closing action.
 */
#include "screens/dialogs/simple_popup.h"

#include "data/audio/ui_sfx_controller.h"
#include "data/state/global.h"
#include "screens/pages/ui_server.h"

namespace ember {

void SimplePopup::ShowUp(const std::string& content, bool isYesNo, bool isStatus) {
  // In this mode the text and buttons stay as they were.
  if (Global::Instance->Test) return;
  PlaySound(&UISfxController::Sfx_Button);
  if (txtContent) txtContent->text = content;
  Arm(btnYes, isYesNo);
  Arm(btnNo, isYesNo);
  Arm(btnOK, isStatus);
}

void SimplePopup::Hide() {
  PlaySound(&UISfxController::Sfx_Button);
  UIServer::main->PreviousPage();
}

void QuitPopup::OnPressStay() {
  PlaySound(&UISfxController::Sfx_Button);
  // The screen must have set the answer by now, as invoking a null member pointer is undefined.
  std::invoke(stay, *UIServer::main);
}

void QuitPopup::OnPressLeave() {
  PlaySound(&UISfxController::Sfx_Button);
  std::invoke(leave, *UIServer::main);
}

void SimplePopup::Arm(UIButtonSimple* button, bool shown) {
  if (button == nullptr) return;
  button->object->SetActive(shown);
  // Hidden buttons get it too. Repeated calls add no second one, which would go back two pages at
  // a press.
  AddCloseAction(*button, {*this, &SimplePopup::Hide});
}

}  // namespace ember
