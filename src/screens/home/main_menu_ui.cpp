/*
 * Slides the strip of screens and turns drags into a target screen. A finished drag goes through
 * the bar's SwitchScreen, which calls MoveScreen; isMove stays false until the slide ends.
 */
#include "screens/home/main_menu_ui.h"

#include "engine/motion/tween.h"

namespace ember {
namespace {

constexpr float kMoveTime = 1;

}  // namespace

void MainMenuUI::Start() { homeBottomBar->SwitchScreen(currentIndex); }

void MainMenuUI::MoveScreen(int index) {
  currentIndex = index;
  if (!isMove) return;
  isMove = false;
  TweenLocalMoveX(*screens, screenSize * static_cast<float>(kMiddleScreen - index), kMoveTime)
      .Ease(Ease::InOutSine)
      .OnComplete(*this, [this] { isMove = true; });
}

void MainMenuUI::OnBeginDrag(const PointerEvent& event) {
  startDragTime = Time::UnscaledNow();
  startPosX = event.position.x;
}

void MainMenuUI::OnEndDrag(const PointerEvent& event) {
  const float travel = event.position.x - startPosX;
  const bool isSwipe =
      Time::UnscaledNow() - startDragTime <= minSwipeTime && std::abs(travel) >= minSwipeDistance;
  if (isSwipe) {
    // A swipe to the left goes one screen on, stopping at either end.
    currentIndex = std::clamp(currentIndex + (travel < 0 ? 1 : -1), 0, kScreenCount - 1);
  } else {
    // Rounds to the nearest screen: an offset of 0.6 gives 1, the screen before the middle, while
    // exactly 0.5 gives 0.
    const float steps = std::ceil(screens->LocalPosition().x / screenSize - 0.5f);
    currentIndex = kMiddleScreen - static_cast<int>(steps);
  }
  homeBottomBar->SwitchScreen(currentIndex);
}

}  // namespace ember
