/*
 * Fills one shop tile and sells its pack for gems. SetPackInfo works out the contents once and
 * keeps them in lsItemRecv; the question lists them and OnButtonYes grants the same list, so the
 * player gets what was named. A player who is short of gems is asked to go to the gem tab instead.
 */
#include "economy/shop/pack_item_buy.h"

#include <cmath>
#include <utility>

#include "data/saves/data_controller.h"
#include "economy/notices.h"
#include "economy/prizes.h"
#include "screens/home/home_ui.h"
#include "screens/hub/main_ui_controller.h"

namespace ember {

void PackItemBuy::SetPackInfo(Pack pack) {
  // This relies on the order of Pack: MonthlyPack, EndlessPack and Diamond come last, and all
  // three name Vip points in the question. A pack added after MonthlyPack would do so too.
  if (pack >= Pack::MonthlyPack) myPack = Pack::Diamond;
  const bool sized = pack == Pack::Gold || pack == Pack::Diamond;
  const std::string size = sized ? MainUIController::GetFriendlyNumber(itemBuy.number) + " " : "";
  txtIntro->text = "Buy " + size + FieldRef(pack).ToText();
  txtPrice->text = fmt::format("{}", itemBuy.price);
  lsItemRecv = PackContents(pack, itemBuy.number);
}

void PackItemBuy::BtnBuy_OnClick() {
  if (DataController::Instance->Player.TotalDiamond < Price()) {
    OpenQuestion(*popup, "Your gems are not enough ! Do you want to buy gems ?  ");
    // Both questions share one popup, so each sets its own answer to Yes.
    popup->SetOnButtonYes(*this, &PackItemBuy::OnBuyDiamond);
    return;
  }
  std::string question = "Would you want to buy :       " + ListText(lsItemRecv);
  if (myPack == Pack::Diamond) question += fmt::format(" , {}Vip Point", itemBuy.VipPoint);
  OpenQuestion(*popup, question);
  popup->SetOnButtonYes(*this, &PackItemBuy::OnButtonYes);
}

// Halves go to the even neighbour.
int PackItemBuy::Price() const { return static_cast<int>(std::lrint(itemBuy.price)); }

void PackItemBuy::OnButtonYes() {
  // One payment covers the whole pack. With four prizes, the first GrantPrize receives it and the
  // other three get an empty one.
  GemPayment payment = TakeGems(Price());
  for (const MissonItemReward& item : lsItemRecv) {
    // The first prize takes the payment, and with it the gems out of the saved record.
    GrantPrize(item.ToReward(), std::exchange(payment, {}));
    if (HomeUI::Instance) HomeUI::Instance->CheckRewardType(item);
  }
  popup->Hide();
}

void PackItemBuy::OnBuyDiamond() {
  shopUI->OnButtonTab(ShopUI::kDiamond);
  popup->Hide();
}

}  // namespace ember
