/*
 * Switches account panels by activating the one whose key is asked for and deactivating the
 * others. The static calls go through the single instance and do nothing when there is none, as
 * while the application quits.
 */
#include "online/kit/ui_wexan_controller.h"

namespace ember {

void UIWexanController::Awake() {
  for (Object* hidden : HideInEditor) hidden->SetActive(true);
  ShowPanel(UI_Element::Login);
}

void UIWexanController::SetActivePanel(UI_Element element) {
  if (UIWexanController* switcher = Instance()) switcher->ShowPanel(element);
}

void UIWexanController::SetLoadingScreenActive(bool active) {
  const UIWexanController* switcher = Instance();
  if (switcher == nullptr) return;
  for (Object* part : {switcher->BackgroundBlur, switcher->LoadingCircle}) {
    if (part != nullptr) part->SetActive(active);
  }
}

const std::map<UI_Element, Ref<Object>>& UIWexanController::Panels() {
  // The lookup happens once, at first use. A panel that was not found keeps its null entry, so the
  // map is no longer empty and ShowPanel passes over it.
  if (panels.empty()) {
    panels = {{UI_Element::Login, object->Find("Login")},
              {UI_Element::MainMenu, object->Find("MainMenu")},
              {UI_Element::SignUp, object->Find("SignUp")}};
  }
  return panels;
}

void UIWexanController::ShowPanel(UI_Element element) {
  for (const auto& [each, panel] : Panels()) {
    if (panel) panel->SetActive(each == element);
  }
}

}  // namespace ember
