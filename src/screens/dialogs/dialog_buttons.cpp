#include "screens/dialogs/dialog_buttons.h"

#include <memory>

namespace ember {
namespace {

// A press event tells its listeners apart by their owners. The button stands in as the owner of a
// caller's actions, and its object as that of the closing one.
void Attach(UIButtonSimple& button, Referable& standIn, Callback action) {
  button.onPress.Add(standIn,
                     [held = std::make_shared<Callback>(std::move(action))] { (*held)(); });
}

}  // namespace

void AddButtonAction(UIButtonSimple& button, Callback action) {
  Attach(button, button, std::move(action));
}

void SetButtonAction(UIButtonSimple& button, Callback action) {
  ClearButtonActions(button);
  AddButtonAction(button, std::move(action));
}

void ClearButtonActions(UIButtonSimple& button) {
  button.onPress.Remove(button);
  button.onPress.Remove(*button.object);
}

void AddCloseAction(UIButtonSimple& button, Callback close) {
  if (!button.onPress.Has(*button.object)) Attach(button, *button.object, std::move(close));
}

void DialogButtons::ClearActions() {
  for (UIButtonSimple* button : {btnYes, btnNo, btnOK}) {
    if (button != nullptr) ClearButtonActions(*button);
  }
}

}  // namespace ember
