/*
 * Builds the dialogs that come before a level: the level's own page, the shop of supplies and the
 * confirmation of a purchase. BuildLevelPopup sends Play and Close to the hub's controller, while
 * choices of difficulty and power-ups go to the popup. BuildLevelInfoPopup makes the shop's tiles
 * first and then the confirmation, which takes its pictures from them. The parts are stored in the
 * popups' fields, many in arrays by id, and the id that a button passes on is the index of its own
 * parts.
 */
#include <fmt/format.h>

#include "content/scenes/menu/modes.h"
#include "content/widgets/mode_parts.h"
#include "data/audio/ui_sfx_controller.h"
#include "economy/shop/coin_confirm_popup.h"
#include "economy/shop/level_info_popup.h"
#include "screens/campaign/select_level_popup.h"
#include "screens/pages/page_names.h"

namespace ember {
namespace {

constexpr int kMissionCount = SelectLevelPopup::kMissionCount;
constexpr int kRewardSlots = 5;

// By ItemType.
constexpr std::array<const char*, kItemTypeCount> kPowerUps = {"HP +10%", "ATK +10%", "Reward",
                                                               "Rocket", "Shield"};

// Ids count from 0 and the sprites from 1, so id 0 is PowerUp_1.
std::string PowerUpIcon(int id) { return fmt::format("PowerUp_{}", id + 1); }

// An empty star, and the full one over it, which it returns.
Object& AddStar(Object& parent, const Placement& placement) {
  // The full star is a child of the empty one, so hiding the returned object uncovers the empty
  // star and leaves it in place.
  return *AddImage(*AddImage(parent, "star_empty", placement).object, "star", place::Fill()).object;
}

void AddDifficulties(Object& body, SelectLevelPopup& popup) {
  const auto cards = AddDifficultyRow(body, place::AcrossTop(4, 128), popup.difficulties);
  for (int mode = 0; mode < kGameModeCount; ++mode) {
    // `mode` is copied into the handler, since each card must remember its own after the loop has
    // moved on.
    cards[mode].OnPress(popup, [&popup, mode] {
      PlaySound(&UISfxController::Sfx_Button);
      popup.SetMode(mode);
    });
    for (int star = 0; star < kMissionCount; ++star) {
      // Gives -30, 0 and 30 for three stars. The `- 1` centres a row of three; another count would
      // need another offset.
      const float x = 30 * static_cast<float>(star - 1);
      popup.modeStars[mode][star] =
          AddStar(*cards[mode].face.object, place::Bottom(11, Vec2(28), x));
    }
  }
}

void AddMissions(Object& body, SelectLevelPopup& popup) {
  constexpr float kLineHeight = 38;
  Object& panel = AddPanel(body, "Missions", place::AcrossTop(144, 130), "panel_inset");
  for (int mission = 0; mission < kMissionCount; ++mission) {
    // Three lines start at 8, 46 and 84 and end at 122, which leaves 8 of the panel's 130 below
    // them.
    const float top = 8 + kLineHeight * static_cast<float>(mission);
    Object& line = AddRect(panel, "Mission", place::AcrossTop(top, kLineHeight, 16));
    popup.MissionStars[mission] = AddStar(line, place::Left(0, Vec2(30)));
    AddText(line, kMissionNames[mission], place::Fill({.left = 42, .right = 40}),
            {.align = HAlign::Left, .bold = false});
    // lsTick holds two runs: first the ticks, then the minus signs, kMissionCount further on. With
    // three missions, mission 1 has its tick at 1 and its minus at 4. Both are centred 15 from the
    // right edge, so one of the pair should be hidden while the other shows.
    popup.lsTick[mission] = AddImage(line, "tick", place::Right(0, Vec2(30))).object;
    popup.lsTick[mission + kMissionCount] =
        AddImage(line, "icon_minus", place::Right(5, Vec2(20)), theme::kMuted).object;
  }
}

void AddPowerUps(Object& body, SelectLevelPopup& popup) {
  Object& row = AddRect(body, "PowerUps", place::AcrossTop(444, 84));
  for (int id = 0; id < kItemTypeCount; ++id) {
    const ButtonWidget tile =
        AddTile(row, fmt::format("Power-up {}", id + 1), "card",
                place::Column(id, kItemTypeCount, 8))
            .OnPress(popup, [&popup, id] { popup.OnButtonPowerUp_Onclick(id); });
    Object& face = *tile.face.object;
    auto& item = tile.object.Add<PowerUpItem>();
    item.icon = AddImage(face, PowerUpIcon(id), place::Centre(Vec2(56), {0, 4}));
    item.numberTxt = AddText(face, "", place::AcrossBottom(4, 24, 8),
                             {.align = HAlign::Right, .outlined = true});
    // Hangs below the tile, from 4 to 26 under its edge. The row's height of 84 does not include
    // it, so that space has to stay free beneath the row.
    item.infoTxt = AddText(tile.object, kPowerUps[id], place::AcrossBottom(-26, 22, -4),
                           {.size = theme::kSmallText, .color = theme::kMuted});
    // The small tick is a child of the frame, so switching this one object shows or hides both.
    item.tick = AddImage(face, "frame_highlight", place::FillWithin(-5), theme::kGood).object;
    AddImage(*item.tick, "tick", place::TopRight({-2, -4}, Vec2(34)));
    popup.powerUp[id] = item;
  }
}

// The dialog that sells things for gold.

LevelInfoPopup::Tile AddStockTile(const ButtonWidget& tile, std::string_view icon) {
  Object& face = *tile.face.object;
  return {AddImage(face, icon, place::Top(6, Vec2(52))),
          AddText(face, "", place::AcrossBottom(4, 24, 4), {.size = 18})};
}

void AddTrialShips(Object& body, LevelInfoPopup& popup) {
  const ButtonWidget opener = AddTile(body, "Trial flight", "card", place::Top(100, Vec2(84)))
                                  .OnPress(popup, &LevelInfoPopup::OnButtonShip);
  // Starts with the same picture as the first tile of the row below, which has id 0.
  popup.chosenShip = AddImage(*opener.face.object, "ship_1_1", place::FillWithin(8));

  // The opener ends at 100 + 84 = 184, so the row clears it by 16.
  Object& row = AddRect(body, "Ships", place::AcrossTop(200, 88));
  for (int id = 0; id < kShipCount; ++id) {
    const ButtonWidget tile =
        AddTile(row, fmt::format("Trial ship {}", id + 1), "card", place::Column(id, kShipCount, 6))
            .OnPress(popup, [&popup, id] { popup.OnButtonShipOnclick(id); });
    popup.ships[id] = AddStockTile(tile, fmt::format("ship_{}_1", id + 1));
  }
  // Filled first and then hidden; the popup keeps the row so that it can be shown later.
  row.SetActive(false);
  popup.shipTryPopup = row;
}

CoinConfirmPopup& AddCoinConfirmation(UIServer& pages, const LevelInfoPopup& seller) {
  Dialog dialog(pages, kCoinConfirmPage, {.title = "Buy", .size = {480, 360}});
  auto& popup = dialog.page.Add<CoinConfirmPopup>();
  dialog.WireButtons(popup);
  dialog.Close().OnPress(popup, &SimplePopup::Hide);
  popup.txtContent = dialog.Message("");
  popup.item = AddRect(dialog.body, "Item");
  popup.itemImg = AddImage(*popup.item, "PowerUp_1", place::Centre(Vec2(96), {-80, 0}));
  popup.coinTxt = AddAmount(*popup.item, "Gold", place::Centre({150, 40}, {90, 0})).text;
  // The lists keep the order of the seller's tiles, so one id finds the same picture in both
  // popups. The images are read right here, so the seller's items and ships must be filled before
  // this runs.
  for (const auto& tile : seller.items) popup.lsPowerSprite.push_back(tile.image->sprite);
  for (const auto& tile : seller.ships) popup.lsShipSprite.push_back(tile.image->sprite);
  return popup;
}

}  // namespace

void BuildLevelPopup(MenuScene& menu) {
  Dialog dialog(menu.pages, kSelectLevelPage, {.size = {504, 752}});
  auto& popup = dialog.page.Add<SelectLevelPopup>();
  popup.LevelTitleTxt = dialog.title;
  // Closing and playing are left to the hub's controller, unlike in the supplies dialog, whose
  // popup hides itself.
  dialog.Close().OnPress(menu.hub, &MainUIController::OnClickClosePopupSelectLevel);
  dialog.Button("Play", {.accent = Accent::Primary, .textSize = 28}, 280)
      .OnPress(menu.hub, &MainUIController::OnClickPlayLevel);

  // The blocks are stacked by fixed offsets: difficulties end at 132, missions run from 144 to
  // 274, rewards from 284 to 400 and power-ups from 410 to 528, with their captions reaching 554.
  // Making one taller means moving those below it.
  AddDifficulties(dialog.body, popup);
  AddMissions(dialog.body, popup);
  AddHeading(dialog.body, "Rewards", place::AcrossTop(284, 26));
  popup.rewardItems = AddRewardRow(dialog.body, place::AcrossTop(316, 84), kRewardSlots);
  AddHeading(dialog.body, "Power-ups", place::AcrossTop(410, 26));
  AddPowerUps(dialog.body, popup);
}

void BuildLevelInfoPopup(MenuScene& menu) {
  Dialog dialog(menu.pages, kLevelInfoPage, {.title = "Supplies", .size = {504, 400}});
  auto& popup = dialog.page.Add<LevelInfoPopup>();
  dialog.Close().OnPress(popup, &SimplePopup::Hide);

  Object& row = AddRect(dialog.body, "Items", place::AcrossTop(0, 88));
  for (int id = 0; id < kItemTypeCount; ++id) {
    const ButtonWidget tile =
        AddTile(row, fmt::format("Supply {}", id + 1), "card", place::Column(id, kItemTypeCount, 8))
            .OnPress(popup, [&popup, id] { popup.OnButtonItemStart(id); });
    popup.items[id] = AddStockTile(tile, PowerUpIcon(id));
  }
  AddTrialShips(dialog.body, popup);
  // Comes last, because it copies the pictures of both rows above.
  popup.coinConfirm = AddCoinConfirmation(menu.pages, popup);
}

}  // namespace ember
