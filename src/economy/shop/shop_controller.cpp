/*
 * Builds the shop's tiles from its table and handles the taps on them. Start loads the table and
 * fills the three groups; without a table it leaves them empty, and the purchase methods return
 * early. An item tap goes through OnClickBuyGem, which checks the gems and asks, to Buy, which
 * takes them and grants the goods. Tiles and handlers refer to entries by index, so the table must
 * keep its order once the tiles exist.
 */
#include "economy/shop/shop_controller.h"

#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "economy/notices.h"
#include "economy/prizes.h"
#include "screens/dialogs/message_popup.h"
#include "screens/dialogs/reward_popup.h"

namespace ember {
namespace {

constexpr int kGemsForVideo = 15;
constexpr float kPictureHeight = 98;

// The pictures of the later packs sit off centre.
Vec2 PackPictureShift(int index, int count) {
  constexpr int kFirstShifted = 4;
  // The last pack is tested first, as it would often count as a later one too. Of six packs, 0 to
  // 3 stay, 4 moves by -40 in x, and 5 moves by 10 in y.
  if (index == count - 1) return {0, 10};
  return {index >= kFirstShifted ? -40 : 0, 0};
}

}  // namespace

void ShopTile::Show(const ShopConfigItem& entry, const Sprite* picture) {
  const bool inGems = entry.type == ShopConfigItem::kPricedInGems;
  object->name = nameTxt->text = entry.namePackge;
  descTxt->text = entry.description;
  iconTick->object->SetActive(inGems);
  // An entry priced in money reads "4.99 $"; one in gems shows the bare number beside the gem
  // icon.
  levelTxt->text = fmt::format("{} {}", entry.price, inGems ? "" : "$");
  iconImg->sprite = picture;
  // The scale below counts on the native size: a picture 196 high gets 98 / 196 = 0.5.
  iconImg->SetNativeSize();
  // A reward icon is smaller than the shop's own pictures.
  if (picture != nullptr) iconImg->object->SetLocalScale(kPictureHeight / picture->size.y);
}

// Has to come after Show, which would write the description over "Unavailable" again. The price
// stays readable, but faded.
void ShopTile::ShowUnavailable() {
  button->SetEnabled(false);
  glow->SetActive(false);
  iconImg->look = Look::Grey;
  iconSelected->sprite = GetSprite("button_disabled");
  descTxt->text = "Unavailable";
  for (Text* text : {nameTxt, descTxt, levelTxt}) text->color = kWhite.WithAlpha(0.55f);
}

void ShopController::Start() {
  MessagePopup::instance->Hide();
  lsShopConfig = LoadPrizeTable<ListShopConfig>("Stats/ShopConfig");
  unavailable->SetActive(!lsShopConfig);
  if (!lsShopConfig) return;
  AddGemTiles(lsShopConfig->gem);
  AddItemTiles(lsShopConfig->items);
  AddPackTiles(lsShopConfig->packge);
}

void ShopController::Show(std::function<void()> onComplete) {
  BaseScreenUI::Show(std::move(onComplete));
  // The group to open on is read from the global state at each showing. Going through the click
  // handler means that opening also plays the button sound.
  OnClickBuyGold(static_cast<int>(Global::Instance->shopState));
}

void ShopController::OnClickBuyGold(int index) {
  PlaySound(&UISfxController::Sfx_Button);
  SelectGroup(index);
}

void ShopController::SelectGroup(int IDGroup) {
  for (int i = 0; i < kGroupCount; ++i) {
    // Exactly one page is active for a valid group; a number outside the range hides them all.
    lsContent[i].page->SetActive(i == IDGroup);
    const bool chosen = i == IDGroup;
    if (i == kGems) {
      lsContent[i].button->sprite = chosen ? ButtonMidOnClick : ButtonMidUnClick;
    } else {
      lsContent[i].button->sprite = chosen ? ButtonOnClick : ButtonUnClick;
    }
  }
}

void ShopController::OnButtonWatchAds() {
  OfferVideo(
      fmt::format("Would you like watch a short video to reward a gift({} gem)", kGemsForVideo),
      AdsTypes::FreeGem, Global::Instance->isReward_by_diamond);
}

void ShopController::OnClickBuyGem(int index) {
  PlaySound(&UISfxController::Sfx_Button);
  if (!lsShopConfig) return;
  // The index is a position in the table's items and is not checked here; AddItemTiles passes the
  // tile's own.
  const ShopConfigItem& entry = lsShopConfig->items[index];
  // Compared as double, which holds every 32-bit integer exactly; a float would round large gem
  // counts above 16777216.
  if (double{entry.price} > DataController::Instance->Player.TotalDiamond) {
    return ShowNotice("Your gems are not enough ! ");
  }
  RewardPopup& dialog = *RewardPopup::instance;
  dialog.ShowPage();
  dialog.AddAvatar("", entry.nameIcon, entry.description);
  dialog.ShowUp("Do you want to buy ?", true, false);
  // The handler keeps the index and looks the entry up again on Yes, so it holds no reference into
  // the table.
  dialog.SetOnButtonYes(*this, [this, index] { Buy(index); });
}

void ShopController::Buy(int index) {
  if (!lsShopConfig) return;
  const ShopConfigItem& entry = lsShopConfig->items[index];
  TakeGems(static_cast<int>(entry.price));
  GrantPrize(entry.Goods());
  RewardPopup& dialog = *RewardPopup::instance;
  dialog.Hide();
  // The dialog is shared, so Yes is set back to plain closing; otherwise it would still carry this
  // purchase the next time it is shown.
  dialog.SetOnButtonYes(dialog, &RewardPopup::Hide);
}

ShopTile& ShopController::AddTile(Group group, const ShopConfigItem& entry, int index) {
  const GroupPage& page = lsContent[group];
  ShopTile& tile = itemPrebs(*page.tiles);
  tile.Show(entry,
            index < std::ssize(page.pictures) ? page.pictures[index] : GetSprite(entry.nameIcon));
  return tile;
}

void ShopController::AddGemTiles(std::span<const ShopConfigItem> entries) {
  for (int i = 0; i < std::ssize(entries); ++i) {
    ShopTile& tile = AddTile(kGems, entries[i], i);
    // A price of 0 marks the tile that is paid for with a video. Any other gem tile is greyed out
    // and gets no handler.
    if (entries[i].price != 0) {
      tile.ShowUnavailable();
      continue;
    }
    tile.levelTxt->text = "Watch Ad";
    tile.button->onPress.Add(*this, &ShopController::OnButtonWatchAds);
  }
}

void ShopController::AddItemTiles(std::span<const ShopConfigItem> entries) {
  for (int i = 0; i < std::ssize(entries); ++i) {
    // The lambda copies i, since the loop variable is gone by the time the tile is pressed.
    AddTile(kItems, entries[i], i).button->onPress.Add(*this, [this, i] { OnClickBuyGem(i); });
  }
}

void ShopController::AddPackTiles(std::span<const ShopConfigItem> entries) {
  const auto count = static_cast<int>(entries.size());
  for (int i = 0; i < count; ++i) {
    ShopTile& tile = AddTile(kPacks, entries[i], i);
    tile.ShowUnavailable();
    RectTransform& picture = RectOf(*tile.iconImg->object);
    // The shift is added to the position that the tile came with, so it must be applied once per
    // tile; a second pass would move the picture further.
    picture.SetAnchoredPosition(picture.AnchoredPosition() + PackPictureShift(i, count));
  }
}

}  // namespace ember
