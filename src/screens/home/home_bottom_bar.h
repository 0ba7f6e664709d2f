// The bar of the swipe home: a button for each screen, with a highlight on the one in view.
#pragma once

#include <vector>

#include "screens/home/home_bar_button.h"

namespace ember {

class HomeBottomBar : public Component {
 public:
  static inline Ref<HomeBottomBar> Instance;

  std::vector<Ref<HomeBarButton>> Buttons;
  float widthSize = 0;  // Measured when it wakes.
  int CurrentScreenIndex = 0;

  void Awake() override;

  void SetUp();
  // Ignored while the strip is moving. A target without a button leads back to the current one.
  void SwitchScreen(int target);
};

}  // namespace ember
