// Shows one of the three account panels at a time. They are the objects below this one that are
// named "Login", "MainMenu" and "SignUp".
#pragma once

#include <map>
#include <vector>

#include "online/kit/a_tavrel_singleton.h"

namespace ember {

enum class UI_Element { Login, MainMenu, SignUp };

class UIWexanController : public ATavrelSingleton<UIWexanController> {
 public:
  static constexpr std::string_view kName = "UIWexanController";

  // The loading state. Either may be absent.
  Ref<Object> BackgroundBlur;
  Ref<Object> LoadingCircle;
  std::vector<Ref<Object>> HideInEditor;  // Activated as this wakes.

  void Awake() override;

  static void SetActivePanel(UI_Element element);
  static void SetLoadingScreenActive(bool active);

  const std::map<UI_Element, Ref<Object>>& Panels();
  void ShowPanel(UI_Element element);

 private:
  std::map<UI_Element, Ref<Object>> panels;
};

}  // namespace ember
