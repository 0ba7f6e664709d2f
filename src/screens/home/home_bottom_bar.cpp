/*
 * Keeps the bar's highlight in step with the pager, by refusing a switch while the strip is
 * moving.
 */
#include "screens/home/home_bottom_bar.h"

#include "screens/home/main_menu_ui.h"

namespace ember {

void HomeBottomBar::Awake() {
  Instance = this;
  widthSize = RectOf(*object).Size().x;
}

void HomeBottomBar::SetUp() { SwitchScreen(MainMenuUI::kMiddleScreen); }

void HomeBottomBar::SwitchScreen(int target) {
  MainMenuUI& pager = *MainMenuUI::Instance;
  if (!pager.isMove) return;
  if (target >= 0 && target < std::ssize(Buttons) && target != CurrentScreenIndex) {
    Buttons[CurrentScreenIndex]->HideSelect();
    Buttons[target]->ShowSelect();
    CurrentScreenIndex = target;
  }
  // Also runs for a refused target, so a strip dragged out of place slides back.
  pager.MoveScreen(CurrentScreenIndex);
}

}  // namespace ember
