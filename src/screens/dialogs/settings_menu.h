// A small fold-out menu that pops in and out with a fade and a scale.
#pragma once

#include "engine/ui/canvas.h"

namespace ember {

class SettingsMenu : public Component {
 public:
  Ref<CanvasGroup> canvas;
  bool isShown = false;

  void OnToggleMenu();
};

}  // namespace ember
