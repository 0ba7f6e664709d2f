/*
 * Builds the two gift dialogs: the daily gift, with a tile for each day, and the online gifts,
 * which open with time spent in the game. Each has a component on the menu's root and another on
 * its dialog page, and the page's one receives the texts, tiles and sprites that it changes. Both
 * use ShipItem for their tiles but fill different fields of it. Each also has a hidden notice for
 * when its table cannot be read.
 */
#include <fmt/format.h>

#include "content/scenes/menu/economy.h"
#include "content/widgets/celebration.h"
#include "economy/gifts/daily_gift.h"
#include "economy/gifts/online_gifts.h"
#include "screens/pages/page_names.h"

namespace ember {
namespace {

constexpr Vec2 kDayTile{88, 104};
constexpr Vec2 kStepTile{148, 176};

// The tile is not returned. The popup is given only the grid, so a day is known by its position
// there. The tick is added last and lies over the icon.
void AddDayTile(Object& grid) {
  auto& tile = AddRect(grid, "Day").Add<ShipItem>();
  Object& day = *tile.object;
  tile.iconSelected = AddImage(day, "card", place::Fill());
  tile.nameTxt = AddText(day, "", place::AcrossTop(5, 20, 4), {.size = theme::kSmallText});
  tile.iconImg = AddImage(day, "Gold", place::Centre({64, 64}));
  tile.iconImg->object->SetLocalScale(0.82f);
  tile.descTxt = AddText(day, "", place::AcrossBottom(5, 20, 4),
                         {.size = theme::kSmallText, .color = theme::kGold, .outlined = true});
  tile.iconTick = AddImage(day, "tick", place::Centre({40, 40}, {18, -6}));
}

// One light serves all the days. It fills its parent and reaches 5 units past each edge, so under
// the dialog's body it would frame the whole body; it starts hidden for that reason. It is also
// kept out of the grid, where it would take up a cell.
Object& AddTodayLight(Object& parent) {
  Object& light = *AddImage(parent, "frame_highlight", place::FillWithin(-5), theme::kGold).object;
  PulseWhileShown(light);
  // Clear of the captions above and below.
  AddSparkles(light, {kDayTile.x, 24}, 3);
  light.SetActive(false);
  return light;
}

void AddDailyGift(MenuScene& menu) {
  // This sits on the menu's root and not on the page, so it does not depend on the dialog being
  // open.
  auto& holder = menu.root.Add<DailyGiftController>();
  holder.dailyNoti = menu.badges.dailyGift;
  holder.activeReward = true;

  Dialog dialog(menu.pages, kDailyRewardPage, {.title = "Daily Gift", .size = {516, 844}});
  auto& popup = dialog.page.Add<DailyGiftUI>();
  popup.btnNo = dialog.Close().button;
  popup.RewardDaily = dialog.Button("Claim", {.accent = Accent::Primary, .textSize = 26}, 260)
                          .OnPress(popup, &DailyGiftUI::OnClickReward)
                          .button;
  popup.khung1 = GetSprite("panel_inset");
  popup.khung2 = GetSprite("card");
  popup.unavailable = AddUnavailableNotice(dialog.body, "The daily gift");
  popup.group_parents = AddGrid(dialog.body, place::Fill({.top = 6}), kDayTile, 5, 7);
  for (int day = 0; day < kDailyGiftCount; ++day) AddDayTile(*popup.group_parents);
  popup.todayLight = AddTodayLight(dialog.body);
}

ShipItem& AddStepTile(Object& row, int step) {
  // `step` counts from 0, so the first tile is named "Gift 1".
  const ButtonWidget widget =
      AddTile(row, fmt::format("Gift {}", step + 1), "card", place::Centre(kStepTile));
  Object& card = *widget.face.object;
  auto& tile = widget.object.Add<ShipItem>();
  tile.background = widget.face;
  tile.iconSelected = AddImage(card, "frame_highlight", place::FillWithin(-5), theme::kGold);
  PulseWhileShown(*tile.iconSelected->object, 0.025f);
  // The number is aligned right in a box from -66 to -6, and "min" is aligned left in one from -1
  // to 59. The space between them thus stays at 5 units, however many digits the number has.
  tile.nameTxt =
      AddText(card, "", place::Top(10, {60, 30}, -36), {.size = 24, .align = HAlign::Right});
  AddText(card, "min", place::Top(12, {60, 30}, 29),
          {.size = 18, .color = theme::kMuted, .align = HAlign::Left});

  // The popup shrinks the icon of an open gift to 0.4, so its stand is that much larger.
  Object& stand = AddRect(card, "Stand", place::Centre({0, 0}));
  // The closed icon measures 24 x 3.2 = 76.8 units, and at 0.4 of that about 30.7.
  stand.SetLocalScale(3.2f);
  tile.iconImg = AddImage(stand, "icon_gift", place::Centre({24, 24}));
  // The tile starts out locked: the lock is shown and the gift's icon is hidden.
  tile.iconTick = AddImage(card, "lock", place::Centre({52, 52}, {0, -2}));
  tile.iconImg->object->SetActive(false);
  tile.descTxt = AddText(card, "", place::AcrossBottom(12, 28, 8), {.color = theme::kGold});
  return tile;
}

void AddOnlineGifts(MenuScene& menu) {
  // Four tiles of 148 would need 592 units, more than the dialog's width of 516, so the rest go to
  // a second row.
  constexpr int kInFirstRow = 3;
  menu.root.Add<OnlinePopup>();

  Dialog dialog(menu.pages, kOnlineRewardPage, {.title = "Online Gifts", .size = {516, 600}});
  auto& popup = dialog.page.Add<OnlinePopupUI>();
  dialog.Close().OnPress(popup, &OnlinePopupUI::Hide);
  // Both sets follow the same order: the card, the frame around it and the mark on top. A blocked
  // gift has no frame, hence the null.
  popup.tickSpr = {GetSprite("card_selected"), GetSprite("frame_highlight"), GetSprite("tick")};
  popup.blockSpr = {GetSprite("card"), nullptr, GetSprite("lock")};
  popup.unavailable = AddUnavailableNotice(dialog.body, "The online gift");
  // The clock, the hint and the tiles hang under one object, so they can be hidden together when
  // the notice is shown.
  popup.gifts = AddRect(dialog.body, "Gifts");

  Object& clock = *AddImage(*popup.gifts, "panel_inset", place::Top(8, {240, 64})).object;
  AddImage(clock, "icon_clock", place::Left(18, {40, 40}));
  popup.timerTxt = AddText(clock, "00:00", place::Fill({64, 0, 16, 0}),
                           {.size = theme::kTitleText, .color = theme::kCyan});
  AddText(*popup.gifts, "Time in the game opens gifts. Tap one to claim it.",
          place::AcrossTop(80, 28), {.size = 18, .color = theme::kMuted, .bold = false});

  // The lower row covers 4 to 180 from the bottom and the upper one starts at 176 + 18 = 194,
  // which leaves 14 units between them.
  Object& upper = AddRow(*popup.gifts, place::AcrossBottom(kStepTile.y + 18, kStepTile.y), 12);
  Object& lower = AddRow(*popup.gifts, place::AcrossBottom(4, kStepTile.y), 12);
  for (int step = 0; step < kOnlineGiftCount; ++step) {
    popup.lsItem[step] = AddStepTile(step < kInFirstRow ? upper : lower, step);
  }
}

}  // namespace

void BuildGifts(MenuScene& menu) {
  AddDailyGift(menu);
  AddOnlineGifts(menu);
}

}  // namespace ember
