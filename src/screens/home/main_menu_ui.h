// The swipe home's pager: five screens side by side in a strip that settles on one of them after a
// swipe, a drag or a press on its bar. It has no say in which panel the hub shows.
#pragma once

#include "screens/home/home_bottom_bar.h"
#include "screens/hub/base_screen_ui.h"

namespace ember {

class MainMenuUI : public BaseScreenUI, public DragHandler {
 public:
  static constexpr int kScreenCount = 5;
  static constexpr int kMiddleScreen = 2;

  static inline Ref<MainMenuUI> Instance;

  Ref<Object> screens;  // The strip, which a scroll view on this object drags.
  Ref<HomeBottomBar> homeBottomBar;
  int currentIndex = kMiddleScreen;
  float minSwipeTime = 0.5f;    // The longest drag that is still a swipe,
  float minSwipeDistance = 80;  // and the shortest, in pixels.
  float screenSize = 850;
  bool isMove = true;  // The strip is at rest, and may be moved.

  void Awake() override { Instance = this; }
  void Start() override;

  // A move that is running still ends where it was going.
  void MoveScreen(int index);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  double startDragTime = 0;
  float startPosX = 0;
};

}  // namespace ember
