// The looks of a strip of four shop tabs, of which one is chosen.
#pragma once

#include "engine/ui/image.h"

namespace ember {

class TabButtonState : public Component {
 public:
  const Sprite* spActive = nullptr;
  const Sprite* spNonActive = nullptr;
  Ref<Image> tabDiamond, tabGold, tabSupport, tabPack;

  void OnButtonTabDiamond() { Choose(tabDiamond); }
  void OnButtonTabGold() { Choose(tabGold); }
  void OnButtonTabSupport() { Choose(tabSupport); }
  void OnButtonTabPack() { Choose(tabPack); }

 private:
  void Choose(const Image* chosen) {
    for (const Ref<Image>& tab : {tabDiamond, tabGold, tabSupport, tabPack}) {
      tab->sprite = tab == chosen ? spActive : spNonActive;
    }
  }
};

}  // namespace ember
