/*
 * Builds the list of practice rooms and the two dialogs behind it. Pressing a room opens the one
 * shared create dialog with that room's number of seats, and this dialog holds a reference to the
 * one shared waiting page. The waiting page has seats for the largest room, so the same page
 * serves smaller rooms too.
 */
#include <fmt/format.h>

#include "content/scenes/menu/online/online.h"
#include "content/widgets/inputs.h"
#include "online/rooms/room_screens.h"

namespace ember {
namespace {

struct Room {
  const char* name;
  int seats;
  std::string_view world;
};

// The press handlers keep references to these entries, which works because the table lives as long
// as the program. No room may have more than kMostRoomPlayers seats, as the waiting page makes no
// more than that.
constexpr Room kRooms[] = {{"Dogfight", 2, "stage_0"},
                           {"Skirmish", 3, "stage_1"},
                           {"Free-for-all", kMostRoomPlayers, "stage_3"}};

// Seats count from 0 and ships from 1, so seat 0 gets "ship_1_1". The room cards and the waiting
// page both use this, so a seat has the same ship in both.
std::string ShipOfSeat(int seat) { return fmt::format("ship_{}_1", seat + 1); }

// The player's card fills the slot and covers the faint icon, which is seen while the card is
// hidden. Slot and player are appended together, so the same index in both lists means the same
// seat.
void AddSeat(Object& row, RoomWaitingToPlayUI& waiting, int seat) {
  Object& slot = AddPanel(row, "Seat", place::Centre({100, 140}), "panel_inset");
  AddImage(slot, "icon_user", place::Centre(Vec2(48)), theme::kMuted.WithAlpha(0.4f));
  Object& player = AddPanel(slot, "Player", place::Fill(), "card");
  AddPopIn(player, 0.5f);
  AddImage(player, ShipOfSeat(seat), place::Top(12, Vec2(88)));
  AddText(player, fmt::format("Pilot {}", seat + 1), place::AcrossBottom(10, 24), {.size = 18});
  waiting.playerSlots.emplace_back(slot);
  waiting.players.emplace_back(player);
}

RoomWaitingToPlayUI& AddWaitingPage(UIServer& pages) {
  Dialog dialog(pages, std::string(RoomWaitingToPlayUI::kPage),
                {.title = "Waiting for pilots", .size = {500, 410}});
  auto& waiting = dialog.page.Add<RoomWaitingToPlayUI>();
  dialog.WireButtons(waiting, {.yes = "", .no = "Leave", .ok = ""});
  Object& row = AddRow(dialog.body, place::AcrossTop(16, 140));
  for (int seat = 0; seat < kMostRoomPlayers; ++seat) AddSeat(row, waiting, seat);

  Image& fill = AddBar(dialog.body, place::AcrossTop(182, 22, 12));
  waiting.progress = fill.object->Add<UIEnergyBar>();
  waiting.progress->fill = fill;
  waiting.progress->startValue = 0;
  return waiting;
}

// Adds one line with icon, caption and field. The caller stacks the lines by hand: 56 high, at 58
// and 128, they leave a gap of 14.
InputField& AddBet(Object& body, const std::string& caption, std::string_view icon, float top) {
  constexpr size_t kLongestNumber = 11;
  Object& row = AddRect(body, "Bet", place::AcrossTop(top, 56, 10));
  AddImage(row, icon, place::Left(0, Vec2(44)));
  AddText(row, caption, place::Left(56, {130, 40}), {.align = HAlign::Left});
  InputField& field = AddInputField(row, caption, "0", place::Right(0, {210, 56}));
  field.maxBytes = kLongestNumber;
  return field;
}

CreateRoomUI& AddCreateRoomPage(UIServer& pages) {
  Dialog dialog(pages, std::string(CreateRoomUI::kPage),
                {.title = "Create a room", .size = {480, 430}});
  auto& room = dialog.page.Add<CreateRoomUI>();
  room.txtContent =
      AddText(dialog.body, "", place::AcrossTop(4, 40), {.size = 22, .color = theme::kCyan});
  room.inCoinValue = AddBet(dialog.body, "Gold bet", "Gold", 58);
  room.inGemValue = AddBet(dialog.body, "Gem bet", "Gem", 128);
  AddText(dialog.body, "Bets are for honour: nothing is taken or paid.", place::AcrossTop(200, 30),
          {.size = 17, .color = theme::kMuted, .bold = false});
  dialog.Button("Play", Accent::Primary).OnPress(room, &CreateRoomUI::OnPlay);
  dialog.Close().OnPress(room, &CreateRoomUI::Hide);
  return room;
}

void AddEntry(Object& list, const Room& room, CreateRoomUI& popup) {
  Object& card = *AddTile(list, room.name, "card", place::Centre({508, 150}))
                      .OnPress(popup, [&popup, &room] { popup.Open(room.seats); })
                      .face.object;
  AddImage(card, room.world, place::Left(10, Vec2(136)));
  AddText(card, room.name, place::TopLeft({156, 16}, {260, 38}),
          {.size = 28, .align = HAlign::Left});
  AddText(card, fmt::format("{} pilots", room.seats), place::TopLeft({156, 52}, {260, 24}),
          {.size = 18, .color = theme::kMuted, .align = HAlign::Left});
  // Ships are 54 wide and 58 apart: the first starts at 154, the second at 212. The arrow begins
  // at 508 - 20 - 36 = 452, so five ships fit, the fifth ending at 440, but a sixth would run into
  // it.
  for (int seat = 0; seat < room.seats; ++seat) {
    AddImage(card, ShipOfSeat(seat), place::BottomLeft({154 + 58 * seat, 14}, Vec2(54)));
  }
  AddImage(card, "icon_next", place::Right(20, Vec2(36)), theme::kCyan);
}

}  // namespace

void AddRooms(Object& list, UIServer& pages) {
  // Both dialogs come before the entries, because each entry's handler refers to the popup.
  // Calling this again would add a second pair of pages.
  CreateRoomUI& popup = AddCreateRoomPage(pages);
  popup.roomWaitingToPlayUI = AddWaitingPage(pages);
  for (const Room& room : kRooms) AddEntry(list, room, popup);
}

}  // namespace ember
