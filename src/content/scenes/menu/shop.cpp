/*
 * Builds the hub's shop: one tab button and one scrolling page for each group, stored in
 * ShopController by index. The tiles are not made here; the controller gets the function that
 * makes one, together with each group's pictures and the grid to fill. The tabs hang in
 * menu.shopTop, outside the shop's own content, so that strip must exist first.
 */
#include "content/scenes/menu/economy.h"
#include "economy/shop/shop_controller.h"

namespace ember {
namespace {

constexpr Vec2 kTileSize{164, 234};
constexpr int kColumns = 3;

struct GroupLook {
  std::string caption;
  std::vector<std::string_view> pictures;
  // For a group of one row: what fills the room below it.
  std::string footnote = {};
  std::string_view showpiece = {};
};

// Makes a blank tile and stores its parts for the controller to fill. The label and the small icon
// hang on the plate at the foot, so they move and hide with it.
ShopTile& AddShopTile(Object& group) {
  const ButtonWidget widget = AddTile(group, "Tile", "card", place::Centre(kTileSize));
  Object& card = *widget.face.object;
  auto& tile = widget.object.Add<ShopTile>();
  tile.button = widget.button;
  tile.nameTxt = AddText(card, "", place::AcrossTop(10, 28, 8));
  tile.glow = AddGlow(card, place::Top(8, {170, 170}), theme::kCyan.WithAlpha(0.4f)).object;
  tile.iconImg = AddImage(card, "Gold", place::Top(42, {128, 104}));
  tile.descTxt =
      AddText(card, "", place::AcrossBottom(62, 24, 8), {.size = 18, .color = theme::kGold});
  tile.iconSelected = AddImage(card, "button_secondary", place::AcrossBottom(12, 46, 12));
  Object& plate = *tile.iconSelected->object;
  tile.levelTxt = AddText(plate, "", place::Fill({8, 2, 8, 6}), {.size = 22});
  tile.levelTxt->shadow = {0, -1.5f};
  tile.iconTick = AddImage(plate, "Diamond", place::Left(12, {30, 30}, 2));
  return tile;
}

void AddFootnote(Object& page, const GroupLook& look) {
  // Starts right below the first row of tiles, at 234. A group with a footnote must therefore stay
  // within three tiles, one row of kColumns; a fourth would start a row underneath the footnote.
  Object& room = AddRect(page, "Footnote", place::Fill({.top = kTileSize.y}));
  AddRays(room, place::Centre(Vec2(380), {0, 40}), theme::kCyan.WithAlpha(0.25f));
  AddImage(room, look.showpiece, place::Centre({200, 180}, {0, 40}));
  AddText(room, look.footnote, place::Centre({490, 60}, {0, -100}), {.size = 22, .outlined = true});
}

}  // namespace

void BuildShop(MenuScene& menu) {
  auto [screen, content] = AddHubPanel<ShopController>(menu, "ShopUI", PanelRoom::UnderTabs);
  menu.hub.ShopUI = screen;
  screen.itemPrebs = AddShopTile;
  // The first group's button looks like the others: a strip of tabs reads as one row.
  screen.ButtonMidOnClick = screen.ButtonOnClick = GetSprite("tab_selected");
  screen.ButtonMidUnClick = screen.ButtonUnClick = GetSprite("tab");
  screen.unavailable = AddUnavailableNotice(content, "The shop");

  const GroupLook groups[] = {{"Gems",
                               {"shop_gem_0", "shop_gem_2", "shop_gem_5"},
                               "Gems are earned from videos, quests, gifts and lucky boxes.",
                               "lucky_box_1"},
                              {"Items", {"shop_gold_1", "shop_gold_2", "shop_gold_3"}},
                              {"Packs",
                               {"shop_pack_normal", "shop_pack_pro", "shop_pack_drone"},
                               "Nothing in Emberwake is sold for money.",
                               "lucky_box_2"}};
  // The groups are matched by position alone, so there must be a look for each index below
  // kGroupCount, in the order the controller expects.
  for (int i = 0; i < ShopController::kGroupCount; ++i) {
    const GroupLook& look = groups[i];
    ShopController::GroupPage& group = screen.lsContent[i];
    // The handler copies the index and the screen's address, so it does not refer to the loop
    // variable after the loop has ended.
    group.button = AddStripTab(menu.shopTop, look.caption, i, ShopController::kGroupCount)
                       .OnPress(screen, [shop = &screen, i] { shop->OnClickBuyGold(i); })
                       .face;
    const ScrollWidget grid =
        AddScrollGrid(content, look.caption + "Page", place::Fill({.top = 6}), kTileSize, kColumns);
    group.page = grid.view.object;
    group.tiles = grid.content;
    for (const std::string_view picture : look.pictures)
      group.pictures.push_back(GetSprite(picture));
    // Added to the view and not to the grid inside it, so the footnote is neither laid out as a
    // tile nor scrolled along with them.
    if (!look.footnote.empty()) AddFootnote(*group.page, look);
  }
}

}  // namespace ember
