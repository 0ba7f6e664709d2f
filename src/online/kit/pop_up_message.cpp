/*
 * Keeps one pending action beside the message on show: ActivatePopUp stores it, and either button
 * clears it. A second ActivatePopUp replaces the text and action of the first.
 */
#include "online/kit/pop_up_message.h"

namespace ember {

void PopUpMessage::Awake() {
  if (!message) return;
  btnAccept->onPress.Add(*this, &PopUpMessage::Accept);
  btnDecline->onPress.Add(*this, &PopUpMessage::DeactivatePopUpMessage);
  message->SetActive(false);
}

void PopUpMessage::ActivatePopUp(std::function<void()> action, std::string content) {
  PopUpMessage* popup = Instance();
  if (popup == nullptr || !popup->message) return;
  popup->lastAction = std::move(action);
  popup->text->text = std::move(content);
  popup->message->SetActive(true);
}

void PopUpMessage::DeactivatePopUpMessage() {
  message->SetActive(false);
  lastAction = nullptr;
}

void PopUpMessage::Accept() {
  // Copied first, because hiding the message clears lastAction. Running it last lets the action
  // open another message, which would otherwise be hidden at once.
  const std::function<void()> action = lastAction;
  DeactivatePopUpMessage();
  if (action) action();
}

}  // namespace ember
