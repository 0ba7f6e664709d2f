#include "economy/shop/shop_ui.h"

#include "economy/notices.h"
#include "economy/shop/packs.h"
#include "screens/home/home_bottom_bar.h"

namespace ember {
namespace {

constexpr float kCellMargins = 20;
constexpr float kCellHeight = 137;
// A pack's button has the pack's number plus this.
constexpr int kPackIdOffset = 7;

}  // namespace

void ShopUI::Start() {
  // The bar is measured only once the swipe home has been shown.
  const float width =
      HomeBottomBar::Instance ? HomeBottomBar::Instance->widthSize : RectOf(*object).Size().x;
  for (size_t i = 0; i < lsContent.size(); ++i) {
    lsPanel[i]->SetSize({width, lsPanel[i]->Size().y});
    lsContent[i]->cellSize = {width - kCellMargins, kCellHeight};
  }
}

void ShopUI::OnButtonTab(int index) {
  for (int i = 0; i < std::ssize(Tabs); ++i) Tabs[i]->SetActive(i == index);
  if (index >= 0 && index < kTabCount) MarkTab(index);
}

void ShopUI::BtnBuy_OnClick(int id) {
  const auto pack = static_cast<Pack>(id - kPackIdOffset);
  if (pack < Pack::RecommentPack || pack > Pack::RocketBigPack) return;
  std::vector<MissonItemReward> contents = PackContents(pack);
  // This panel lists the recommended pack without its rocket.
  if (pack == Pack::RecommentPack) {
    std::erase_if(contents, [](const MissonItemReward& item) { return item.name == "Rocket"; });
  }
  OpenQuestion(*popup, "Would you want to buy : \n" + ListText(contents));
}

void ShopUI::MarkTab(int index) {
  Image* const tabs[] = {tabDiamond, tabGold, tabSupport, tabPack};
  for (int i = 0; i < kTabCount; ++i) tabs[i]->sprite = i == index ? spActive : spNonActive;
}

}  // namespace ember
