// A button of the swipe home's bar. Expanded, its icon rises to make room for its label.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/controls/interactive_ui.h"

namespace ember {

class HomeBarButton : public InteractiveUI {
 public:
  Ref<Image> icon;
  Ref<Text> label;
  Ref<Image> select;      // The highlight.
  bool isActive = false;  // Expanded.

  void Reposition(bool toRight, bool expanded);
  void ShowSelect();
  void HideSelect();

  // For the finger events.
  void OnPress();
  void OnRelease();
};

}  // namespace ember
