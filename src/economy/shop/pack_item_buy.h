// One tile of the tabbed shop. It sells its pack for gems, after a confirmation.
#pragma once

#include <vector>

#include "economy/shop/packs.h"
#include "economy/shop/shop_ui.h"

namespace ember {

struct ItemBuy {
  Pack name = Pack::Gold;
  int number = 0;    // Of a pack of gold or of gems.
  float price = 0;   // In gems.
  int VipPoint = 0;  // Named in the confirmation of a pack of gems.
};

class PackItemBuy : public Component {
 public:
  ItemBuy itemBuy;
  Ref<Text> txtIntro, txtPrice;
  Ref<GiftReceivePopup> popup;
  Ref<ShopUI> shopUI;

  void Start() override { SetPackInfo(itemBuy.name); }

  void SetPackInfo(Pack pack);
  void BtnBuy_OnClick();

 private:
  int Price() const;
  void OnButtonYes();
  void OnBuyDiamond();

  std::vector<MissonItemReward> lsItemRecv;
  Pack myPack = Pack::Gold;
};

}  // namespace ember
