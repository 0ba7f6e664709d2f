/*
 * Builds a group of menu pages: a tabbed shop with its confirmation dialog, online gifts, a
 * calendar, achievements, a receipt for coins and two plain dialogs. The helpers share one
 * pattern: make a page or dialog, add the component that runs it, then store the labels, images
 * and buttons just made in that component's fields. After building, the pages are tied together
 * only by those fields and by the press handlers. The hub's counters for coins, diamonds and stars
 * must exist beforehand, because the receipt reads their objects while it is being built.
 */
#include <fmt/format.h>

#include "content/scenes/menu/economy.h"
#include "content/widgets/reward_slot.h"
#include "data/shared/main_ui_data.h"
#include "economy/gifts/daily_gift_popup.h"
#include "economy/gifts/online_reward.h"
#include "economy/quests/achievement.h"
#include "economy/reveal/coin_receive_popup.h"
#include "economy/shop/coin_confirm_popup.h"
#include "economy/shop/pack_item_buy.h"
#include "economy/shop/vip.h"
#include "screens/pages/page_names.h"

namespace ember {
namespace {

// The tabbed shop.

struct PackOffer {
  ShopUI::Tab tab;
  std::string_view picture;
  ItemBuy item;
};

// The order here is the order of the tiles within a tab, since each tile is appended to the grid
// of its tab. The three Gold rows thus become the first, second and third tile of the Gold tab,
// wherever the rows of other tabs stand.
constexpr PackOffer kPackOffers[] = {
    {ShopUI::kDiamond, "shop_gem_1", {Pack::Diamond, 30, 30, 30}},
    {ShopUI::kGold, "shop_gold_1", {Pack::Gold, 1500, 15}},
    {ShopUI::kGold, "shop_gold_2", {Pack::Gold, 10000, 85}},
    {ShopUI::kGold, "shop_gold_3", {Pack::Gold, 26000, 200}},
    {ShopUI::kSupport, "PowerUp_2", {Pack::PowerPack, 0, 280}},
    {ShopUI::kSupport, "PowerUp_4", {Pack::RocketPack, 0, 210}},
    {ShopUI::kPack, "shop_pack_normal", {Pack::Rescue1, 0, 120}},
    {ShopUI::kPack, "shop_pack_pieces", {Pack::Rescue2, 0, 230}},
    {ShopUI::kPack, "shop_pack_pro", {Pack::WarPack, 0, 720}},
};

// Appends one tile to the grid of the offer's tab, so lsContent must already have an entry for
// that tab and shop.popup must be set. The text keeps clear of its neighbours by its insets: the
// picture ends at 14 + 128 = 142 and the text starts at 152, while the button takes 16 + 132 = 148
// from the right and the text stops at 156.
void AddPackTile(ShopUI& shop, const PackOffer& offer) {
  Object& row = AddPanel(*shop.lsContent[offer.tab]->object, "Pack", place::Centre({520, 137}));
  auto& tile = row.Add<PackItemBuy>();
  tile.itemBuy = offer.item;
  tile.popup = shop.popup;
  tile.shopUI = shop;
  AddImage(row, offer.picture, place::Left(14, {128, 104}));
  tile.txtIntro = AddText(row, "", place::Fill({152, 12, 156, 12}), {.align = HAlign::Left});
  tile.txtPrice = AddButton(row, "", place::Right(16, {132, theme::kButtonHeight}),
                            {.icon = "Diamond", .name = "Buy pack"})
                      .OnPress(tile, &PackItemBuy::BtnBuy_OnClick)
                      .caption;
}

// The shop makes this dialog once and every tile gets a reference to the same popup, so whatever a
// tile writes into it replaces what the previous tile left there.
GiftReceivePopup& AddPackConfirmation(UIServer& pages) {
  Dialog dialog(pages, kGiftReceivePage, {.title = "Shop"});
  auto& popup = dialog.page.Add<GiftReceivePopup>();
  dialog.WireButtons(popup, {.ok = ""});
  popup.txtContent = dialog.Message("");
  return popup;
}

// The order of the steps matters: the confirmation comes before the tiles that refer to it, the
// grids before the tiles that go into them, and the first tab is opened once everything is in
// place.
void AddTabbedShop(UIServer& pages) {
  constexpr const char* kCaptions[] = {"Diamond", "Gold", "Support", "Pack"};
  Object& page = AddPage(pages, kTabbedShopPage, {.motion = PageMotion::Fade});
  auto& shop = page.Add<ShopUI>();
  shop.Cover = AddShade(page, theme::kSpace.WithAlpha(0));
  shop.Cover->object->SetActive(false);
  Object& content = AddPanel(page, "Content", place::Fill({.top = kCurrencyBarHeight}));
  shop.content = content.Add<CanvasGroup>();
  shop.popup = AddPackConfirmation(pages);
  shop.spActive = GetSprite("tab_selected");
  shop.spNonActive = GetSprite("tab");
  AddButton(content, "Back", place::Bottom(24, {220, theme::kButtonHeight}), {Accent::Quiet})
      .OnPress(pages, &UIServer::PreviousPage);

  Object& strip = AddRect(content, "TabStrip", place::AcrossTop(14, kTabBarHeight));
  // One index serves the captions, these buttons, the grids and OnButtonTab, and AddPackTile looks
  // up a grid by the offer's ShopUI::Tab. A new or moved tab must therefore change place in the
  // enum, in kCaptions and here alike.
  Ref<Image>* const tabs[] = {&shop.tabDiamond, &shop.tabGold, &shop.tabSupport, &shop.tabPack};
  for (int i = 0; i < ShopUI::kTabCount; ++i) {
    *tabs[i] = AddStripTab(strip, kCaptions[i], i, ShopUI::kTabCount)
                   .OnPress(shop, [&shop, i] { shop.OnButtonTab(i); })
                   .face;
    // The grids all take the same spot, one over another, so they rely on OnButtonTab to choose
    // between them. The three lists grow together and keep the same index for the same tab.
    Object& grid = AddGrid(content, place::Down(540, 80, 100), {520, 137}, 1);
    shop.Tabs.emplace_back(grid);
    shop.lsPanel.emplace_back(RectOf(grid));
    shop.lsContent.emplace_back(grid.Get<GridLayout>());
  }
  for (const PackOffer& offer : kPackOffers) AddPackTile(shop, offer);
  shop.OnButtonTab(ShopUI::kDiamond);

  // The confirmation is made elsewhere, and is found only if it already hangs under the pages at
  // this point. Without one the shop is still built, just without this link.
  if (auto* confirmation = pages.object->GetInChildren<CoinConfirmPopup>()) {
    confirmation->shopUi = shop;
  }
}

// The gifts.

OnlineReward::Tile AddLockedGift(Object& row) {
  // Puts the four marks of a gift on the frame of a reward slot and returns them as one tile. Only
  // the lock starts visible.
  const RewardItem& slot = AddRewardSlot(row, place::Centre({84, 84}));
  Object& frame = *slot.object;
  const auto addMark = [&frame](std::string_view sprite, const Placement& placement, bool shown) {
    Object* mark = AddImage(frame, sprite, placement).object;
    mark->SetActive(shown);
    return mark;
  };
  // The lock and the tick share this corner, so showing one calls for hiding the other.
  const Placement corner = place::BottomRight({4, 4}, {28, 28});
  return {.locked = addMark("lock", corner, true),
          .active = addMark("frame_highlight", place::FillWithin(-5), false),
          .claimed = addMark("panel_inset", place::Fill(), false),
          .doneMark = addMark("tick", corner, false),
          .gift = slot.icon};
}

void AddOlderOnlineGifts(MenuScene& menu) {
  Dialog dialog(menu.pages, kOlderOnlineGiftsPage, {.title = "Online Gifts", .size = {516, 230}});
  // Its start check runs whether or not the page is ever shown.
  auto& popup = menu.root.Add<OnlineReward>();
  dialog.Close().OnPress(popup, &SimplePopup::Hide);
  Object& row = AddRow(dialog.body, place::Fill());
  // The tiles are taken by reference, so each result lands in the popup itself. The popup's own
  // array decides how many slots the row gets.
  for (OnlineReward::Tile& tile : popup.tiles) tile = AddLockedGift(row);
  menu.data.ListNotiFunc.emplace_back(AddBadge(dialog.frame));
}

// Makes the calendar's slots up front, five to a line, with the same gift icon in each. Days count
// from 1, so the first slot reads "Day 1" and the sixth starts the second line.
void AddOlderCalendar(UIServer& pages) {
  Dialog dialog(pages, kDailyGiftPage, {.title = "Calendar", .size = {516, 670}});
  auto& popup = dialog.page.Add<DailyGiftPopup>();
  popup.meta = "Stats/MissionPrizes";
  dialog.Close().OnPress(popup, &DailyGiftPopup::OnButtonClose);
  Object& grid = AddGrid(dialog.body, place::Fill({.top = 6}), {85, 85}, 5, 8);
  popup.contentLayout = grid.Get<GridLayout>();
  for (int day = 1; day <= DailyGiftPopup::kDayCount; ++day) {
    const RewardItem& slot = AddRewardSlot(grid);
    slot.icon->sprite = GetSprite("icon_gift");
    slot.numberTxt->text = fmt::format("Day {}", day);
  }
}

// The achievements.

AchievementTaskItem& AddAchievementRow(Object& list) {
  // A row is 88 high. The bar sits 16 above the foot and is 22 high, so it ends at 38, and the
  // text stops at 44 above it. The 130 kept free on the right holds the amount, which needs 90 +
  // 16 = 106.
  Object& panel = AddPanel(list, "Achievement", place::AcrossTop(0, 88));
  auto& row = panel.Add<AchievementTaskItem>();
  const Placement bar = place::AcrossBottom(16, 22).Inset({18, 0, 130, 0});
  row.infoTxt = AddText(panel, "", place::Fill({18, 10, 130, 44}), {.align = HAlign::Left});
  row.processLoadImg = AddBar(panel, bar);
  row.processLoadTxt = AddText(panel, "", bar, {.size = theme::kSmallText, .outlined = true});
  row.diamondTxt = AddAmount(panel, "Diamond", place::Right(16, {90, 40})).text;
  return row;
}

void AddOlderAchievements(UIServer& pages) {
  Dialog dialog(pages, kAchievementPage, {.title = "Achievements", .size = {516, 780}});
  auto& panel = dialog.page.Add<Achievement>();
  panel.meta = "Stats/AchievementList";
  // The panel gets the function that makes a row, not finished rows: the list is still empty when
  // this builder returns.
  panel.achievementItemPref = AddAchievementRow;
  dialog.Close().OnPress(pages, &UIServer::PreviousPage);
  dialog.Button("Hide", Accent::Quiet).OnPress(panel, [&panel] { panel.AchievementShow(false); });
  dialog.Button("Show").OnPress(panel, [&panel] { panel.AchievementShow(true); });
  panel.content = AddScrollList(dialog.body, "AchievementList", place::Fill()).content;
  panel.noti = AddBadge(dialog.frame);
  panel.notiTxt = AddText(*panel.noti, "0", place::Fill(), {.size = theme::kSmallText});
}

// Prepares the coins once, as transparent images under a parent that is switched off, so none of
// them shows until the popup brings them out. Each coin gets the hub's counters as its positions,
// which is why those must be set first.
void AddCoinReceipt(MenuScene& menu) {
  constexpr int kCoins = 6;
  Dialog dialog(menu.pages, kCoinReceivePage, {.title = "Received", .size = {360, 250}});
  auto& popup = dialog.page.Add<CoinReceivePopup>();
  popup.listItem = {GetSprite("Gold"), GetSprite("Diamond"), GetSprite("DronePiece")};
  popup.iconItem = AddImage(dialog.body, "Gold", place::Top(14, {64, 64}));
  popup.txtItem = AddText(dialog.body, "", place::AcrossBottom(10, 44),
                          {.size = theme::kTitleText, .color = theme::kGold});
  popup.CoinParent = AddRect(dialog.page, "Coins");
  popup.CoinParent->SetActive(false);
  for (int i = 0; i < kCoins; ++i) {
    const Image& image =
        AddImage(*popup.CoinParent, "Gold", place::Centre({36, 36}), kWhite.WithAlpha(0));
    auto& coin = image.object->Add<CoinAnim>();
    coin.goldPos = menu.hub.playerCoin->object;
    coin.diamondPos = menu.hub.playerDiamond->object;
    coin.playerPos = menu.hub.playerStar->object;
    popup.coinAnim = coin;
  }
}

// A dialog that holds nothing but a picture and a sentence.
template <class Popup>
Popup& AddPlainDialog(UIServer& pages, std::string_view name, std::string title,
                      std::string_view icon, std::string text) {
  // Popup must derive from SimplePopup and have a btnYes field. Only the close button is wired
  // here; the OK button is handed to the popup without a handler.
  Dialog dialog(pages, name, {.title = std::move(title), .size = {480, 360}});
  auto& popup = dialog.page.Add<Popup>();
  popup.btnYes = dialog.Button("OK", Accent::Primary).button;
  dialog.Close().OnPress(popup, &SimplePopup::Hide);
  AddImage(dialog.body, icon, place::Top(14, {84, 84}));
  AddText(dialog.body, std::move(text), place::AcrossBottom(0, 76), {.size = 22, .bold = false});
  return popup;
}

}  // namespace

void BuildOlderPanels(MenuScene& menu) {
  AddTabbedShop(menu.pages);
  AddOlderOnlineGifts(menu);
  AddOlderCalendar(menu.pages);
  AddOlderAchievements(menu.pages);
  AddCoinReceipt(menu);
  // The controller goes on the menu root and its popup on the dialog's page, so hiding the page
  // does not switch the controller off with it.
  menu.root.Add<VipController>().vipPopup = AddPlainDialog<VIPPopup>(
      menu.pages, kVipPage, "VIP", "icon_vip", "Every pilot flies first class.");
  AddPlainDialog<WheelSpinController>(menu.pages, kWheelSpinPage, "Lucky Wheel", "icon_gift",
                                      "The wheel is at rest.");
}

}  // namespace ember
