// Confirms the purchase of a power-up or of a ship's trial flight for gold.
#pragma once

#include <string>
#include <vector>

#include "economy/shop/shop_ui.h"
#include "screens/dialogs/simple_popup.h"

namespace ember {

class CoinConfirmPopup : public SimplePopup {
 public:
  std::vector<const Sprite*> lsPowerSprite;  // By ItemType.
  std::vector<const Sprite*> lsShipSprite;   // By the ship's index.
  Ref<Text> coinTxt;
  Ref<Image> itemImg;
  Ref<Object> item;  // Holds the picture and the price.
  Ref<ShopUI> shopUi;

  void SetInfo(bool isPower, int spriteId, int price);
  // Shows either the content or, when that is empty, the item.
  void ShowUp(const std::string& content, bool isYesNo, bool isStatus) override;
};

}  // namespace ember
