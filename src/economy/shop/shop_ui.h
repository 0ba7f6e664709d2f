// The tabbed shop panel of the swipe home.
#pragma once

#include <vector>

#include "engine/ui/layout.h"
#include "screens/dialogs/simple_popup.h"
#include "screens/hub/base_screen_ui.h"

namespace ember {

class ShopUI : public BaseScreenUI {
 public:
  // What OnButtonTab takes.
  enum Tab { kDiamond, kGold, kSupport, kPack, kTabCount };

  std::vector<Ref<Object>> Tabs;  // The pages.
  const Sprite* spActive = nullptr;
  const Sprite* spNonActive = nullptr;
  Ref<Image> tabDiamond, tabGold, tabSupport, tabPack;
  // The panels, and the grid of each.
  std::vector<Ref<RectTransform>> lsPanel;
  std::vector<Ref<GridLayout>> lsContent;
  Ref<GiftReceivePopup> popup;

  void Start() override;

  // An index that is no tab hides every page.
  void OnButtonTab(int index);
  // These only mark the tab.
  void OnButtonTabDiamond() { MarkTab(kDiamond); }
  void OnButtonTabGold() { MarkTab(kGold); }
  void OnButtonTabSupport() { MarkTab(kSupport); }
  void OnButtonTabPack() { MarkTab(kPack); }

  // Lists what the pack of that button holds. Agreeing buys nothing: only the tiles sell.
  void BtnBuy_OnClick(int id);

 private:
  void MarkTab(int index);
};

}  // namespace ember
