/*
 * Shows what is about to be bought, with its picture and price. SetInfo fills the item, and ShowUp
 * hides it whenever there is a message to show instead.
 */
#include "economy/shop/coin_confirm_popup.h"

namespace ember {
namespace {

// One picture of each list is shown smaller than the others.
constexpr int kSmallPowerUp = 2;
constexpr int kSmallShip = 1;
constexpr float kSmallScale = 0.7f;

}  // namespace

void CoinConfirmPopup::SetInfo(bool isPower, int spriteId, int price) {
  coinTxt->text = std::to_string(price);
  itemImg->sprite = (isPower ? lsPowerSprite : lsShipSprite).at(spriteId);
  const bool small = spriteId == (isPower ? kSmallPowerUp : kSmallShip);
  // The same image serves every offer, so the scale is set both ways: power-up 2 gets 0.7, and a
  // ship offered after it goes back to 1.
  itemImg->object->SetLocalScale(small ? kSmallScale : 1);
  itemImg->SetNativeSize();
}

void CoinConfirmPopup::ShowUp(const std::string& content, bool isYesNo, bool isStatus) {
  SimplePopup::ShowUp(content, isYesNo, isStatus);
  item->SetActive(content.empty());
}

}  // namespace ember
