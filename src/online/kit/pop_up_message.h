// A message that is accepted or declined. Either answer hides it, and accepting runs its action.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/text.h"
#include "online/kit/a_tavrel_singleton.h"
#include "screens/controls/ui_button_simple.h"

namespace ember {

class PopUpMessage : public ATavrelSingleton<PopUpMessage> {
 public:
  static constexpr std::string_view kName = "PopUpMessage";

  Ref<Object> message;  // What comes and goes. This component's own object stays active.
  Ref<Text> text;
  Ref<UIButtonSimple> btnAccept;
  Ref<UIButtonSimple> btnDecline;

  void Awake() override;

  static void ActivatePopUp(std::function<void()> action, std::string content);
  void DeactivatePopUpMessage();

 private:
  void Accept();

  std::function<void()> lastAction;
};

}  // namespace ember
