/*
 * Builds the arena panel of the hub: a lobby with the face-off, the pilot's card, links and main
 * button, and a list of rooms that takes turns with it. The search and leaderboard dialogs go into
 * the menu's pages instead. ArenaModeUI receives most of the lobby's labels and buttons, while
 * account presses go to the shared Login instance. The lobby must be made before the room list and
 * the links, because their buttons hold references to it.
 */
#include "content/scenes/menu/online/online.h"
#include "content/widgets/mode_parts.h"
#include "data/audio/ui_sfx_controller.h"
#include "engine/motion/clip.h"
#include "online/accounts/login.h"
#include "online/duels/arena_mode_ui.h"
#include "online/duels/leaderboard_popup.h"
#include "online/kit/pop_up_message.h"
#include "online/player_looks.h"
#include "online/rooms/room_screens.h"

namespace ember {
namespace {

constexpr float kWidth = 508;
// The lower part of the lobby is stacked by these distances from the foot. The status line is 44
// high and ends at 92 + 44 = 136, just under the links at 142; the card starts at 214 and ends at
// 346, where the showcase begins. Changing one height means moving everything above it.
constexpr float kStatusBottom = 92;
constexpr float kLinksBottom = 142;
constexpr float kCardBottom = 214;
constexpr float kCardHeight = 132;
constexpr Lettering kTitle{.size = 38, .outlined = true};
constexpr Lettering kSubtitle{.size = 18, .color = theme::kMuted};

// One of the two panels that take turns inside the arena.
template <class Screen>
HubPanel<Screen> AddInnerPanel(Object& arena, std::string name) {
  Screen& screen = AddRect(arena, std::move(name)).Add<Screen>();
  Object& content = AddPanelContent(screen, PanelRoom::UnderTabs);
  // The arena around this panel has already been made with room for the tabs, so the content
  // simply fills its parent.
  RectOf(content).Place(place::Fill());
  screen.Cover->SetEnabled(false);
  return {screen, content};
}

// Returns a press handler that holds both screens by reference, so they must live as long as the
// button does. The new screen is shown before the old one is hidden. The lobby and the room list
// use it in opposite directions.
auto Swap(BaseScreenUI& from, BaseScreenUI& to) {
  return [&from, &to] {
    PlaySound(&UISfxController::Sfx_Button);
    to.Show();
    from.Hide();
  };
}

// Looks up the login at the moment of the press, so the buttons keep no reference to a popup that
// is not part of this menu.
void ShowAccount() { Login::Instance->ShowAccount(); }

// The side is -1 for left and 1 for right, and mirrors the place and the tilt: -1 gives x = -158
// and a turn of -24. It also sets the last hover value to 3.5 or 4.5, so the two ships do not
// hover alike.
void AddDuellist(Object& stage, std::string_view ship, float side, Color light) {
  Object& spot = AddRect(stage, "Duellist", place::Centre(Vec2(0), {side * 158, -24}));
  AddGlow(spot, place::Centre(Vec2(400)), light.WithAlpha(0.55f));
  // Only this inner object hovers. The glow hangs on the spot outside it and stays still.
  Object& hover = AddRect(spot, "Hover", place::Centre(Vec2(0)));
  AddHover(hover, 8, 4 + side / 2);
  AddImage(hover, ship, place::Centre(Vec2(190))).object->SetLocalRotation(side * 24);
}

void AddFaceOff(Object& lobby, ArenaModeUI& screen) {
  Object& stage = AddShowcase(lobby, kCardBottom + kCardHeight);
  AddRays(stage, place::Centre(Vec2(460), {0, -24}), theme::kGold.WithAlpha(0.28f));
  AddDuellist(stage, "ship_1_4", -1, theme::kCyan);
  AddDuellist(stage, "ship_3_4", 1, theme::kEmber);
  AddImage(stage, "versus", place::Centre({150, 112}, {0, -24}));
  AddText(stage, "Duel Arena", place::AcrossTop(10, 46), kTitle);
  screen.battleName = AddText(stage, "", place::AcrossTop(54, 24), kSubtitle);
}

// The whole card is one button that opens the account. Its texts and rank icon start empty and are
// stored in the screen, which has to fill them.
void AddPilotCard(Object& lobby, ArenaModeUI& screen) {
  Object& card =
      *AddTile(lobby, "Account", "card", place::Bottom(kCardBottom, {kWidth, kCardHeight}))
           .OnPress(screen, ShowAccount)
           .face.object;
  screen.portrait = AddPortrait(card, place::Left(16, Vec2(100)));
  screen.pilotName =
      AddText(card, "", place::TopLeft({132, 20}, {250, 40}), {.size = 28, .align = HAlign::Left});
  screen.cups = AddAmount(card, "icon_cup", place::BottomLeft({130, 22}, {200, 40}),
                          {.size = 30, .color = theme::kGold, .align = HAlign::Left})
                    .text;
  AddGlow(card, place::Right(-18, Vec2(170)), theme::kGold.WithAlpha(0.25f));
  screen.rankIcon = AddImage(card, "", place::Right(18, Vec2(98)));
}

// A strip over the foot of the showcase, where it is in nobody's way.
void AddInvitation(Object& lobby, PopUpMessage& popup) {
  Object& strip = AddPanel(lobby, "Invitation",
                           place::Bottom(kCardBottom + kCardHeight + theme::kGap, {kWidth, 68}));
  AddPopIn(strip, 0.8f);
  popup.message = strip;
  // The text ends 190 from the right, clear of both buttons: the closing one covers 12 to 60 and
  // the other 68 to 180.
  popup.text = AddText(strip, "", place::Fill({.left = 18, .right = 190}),
                       {.size = 18, .align = HAlign::Left, .bold = false});
  popup.btnAccept =
      AddButton(strip, "Sign up", place::Right(68, {112, 48}), {.textSize = 19}).button;
  popup.btnDecline =
      AddIconButton(strip, "Not now", "icon_close", place::Right(12, Vec2(48))).button;
}

// Both buttons take exactly the same spot, so no more than one of them may be visible at a time.
// The screen receives both to switch between them.
void AddMainAction(Object& lobby, ArenaModeUI& screen) {
  const Placement spot = place::Bottom(theme::kMargin, {280, 68});
  const ButtonLook look{.accent = Accent::Primary, .textSize = 28};
  screen.signInButton = AddButton(lobby, "Sign in", spot, look).OnPress(screen, ShowAccount).object;
  screen.matchButton = AddButton(lobby, "Find match", spot, look)
                           .OnPress(screen, &ArenaModeUI::OnClickMatchMakingBtn)
                           .button;
  screen.playerList = AddText(lobby, "", place::Bottom(kStatusBottom, {kWidth, 44}),
                              {.size = 19, .color = theme::kCyan, .outlined = true});
  // Shows the line letter for letter, so a tag inside it is displayed and not read as styling.
  screen.playerList->style.richText = false;
}

// Turns the object once every 1.2 seconds: at 0.3 seconds it stands at -90 degrees. A full turn
// ends where it began, so the loop shows no jump.
void AddSpinning(Object& object) {
  constexpr float kTurnTime = 1.2f;
  auto& clips = object.Add<ClipPlayer>();
  clips.Add({.name = "turn",
             .length = kTurnTime,
             .sample = [&object](float time) { object.SetLocalRotation(-360 * time / kTurnTime); },
             .loop = true});
  clips.playOnEnable = "turn";
}

void AddSearchPage(UIServer& pages, ArenaModeUI& screen) {
  Dialog dialog(pages, std::string(ArenaSearchPopup::kPage),
                {.title = "Finding a rival", .size = {500, 470}});
  screen.SearchPopup = dialog.page.Add<ArenaSearchPopup>();
  // Fills one side of the dialog and writes the new picture and name straight into the screen's
  // fields, which are passed by reference.
  const auto addSide = [&](float x, Color light, Ref<Image>& avatar, Ref<Text>& name) {
    AddGlow(dialog.body, place::Top(-44, Vec2(260), x), light.WithAlpha(0.5f));
    avatar = AddPortrait(dialog.body, place::Top(22, Vec2(128), x));
    name = AddText(dialog.body, "?", place::Top(158, {164, 32}, x), {.size = 22});
  };
  addSide(-144, theme::kCyan, screen.AvatarPlayer1, screen.player1Name);
  addSide(144, theme::kEmber, screen.AvatarPlayer2, screen.player2Name);
  screen.AvatarPlayer2->color = theme::kMuted.WithAlpha(0.3f);  // Nobody yet.
  AddImage(dialog.body, "versus", place::Top(38, {128, 96}));

  AddSpinning(*AddImage(dialog.body, "spinner", place::Top(222, Vec2(40), -150)).object);
  AddText(dialog.body, "Searching For Players ...", place::Top(222, {290, 40}, 26),
          {.size = 22, .color = theme::kCyan});
  dialog.Button("Cancel", Accent::Quiet).OnPress(*screen.SearchPopup, &ArenaSearchPopup::Hide);
}

RoomWaitingUI& AddRoomList(Object& arena, MenuScene& menu, PvpPopup& lobby) {
  auto [screen, content] = AddInnerPanel<RoomWaitingUI>(arena, "RoomWaitingUI");
  // The bar is found by name next to the panels, so it must be built before the arena and keep the
  // name "CurrencyBar".
  screen.topBar = menu.panels.Parent()->Find("CurrencyBar");
  Object& middle = AddRect(content, "Rooms list", place::Centre({kWidth, 680}));
  AddText(middle, "Rooms", place::AcrossTop(0, 46), kTitle);
  AddText(middle, "Practice flights. No cups are at stake.", place::AcrossTop(44, 24), kSubtitle);
  AddRooms(AddColumn(middle, place::AcrossTop(96, 480), 14), menu.pages);
  AddButton(middle, "Back", place::Bottom(10, {220, theme::kButtonHeight}),
            {.accent = Accent::Quiet})
      .OnPress(screen, Swap(screen, lobby));
  return screen;
}

void AddLinks(Object& content, PvpPopup& lobby, LeaderboardPopup& board, RoomWaitingUI& rooms) {
  Object& row =
      AddRect(content, "Links", place::Bottom(kLinksBottom, {kWidth, theme::kButtonHeight}));
  AddButton(row, "Leaderboard", place::Column(0, 2, theme::kGap), {.icon = "icon_trophy"})
      .OnPress(board, [&board] {
        // Each does nothing where the other applies.
        Login::Instance->ShowPopup();
        board.GetScoreLeaderboard();
      });
  AddButton(row, "Rooms", place::Column(1, 2, theme::kGap), {.icon = "icon_room"})
      .OnPress(lobby, Swap(lobby, rooms));
}

}  // namespace

// Returns the picture and not its frame, so a caller can change the sprite or colour directly. The
// picture is inset by 8 on each side: a slot of 100 shows 84 of it.
Image& AddPortrait(Object& parent, const Placement& placement) {
  return AddImage(*AddImage(parent, "slot", placement).object, kDefaultPortrait,
                  place::FillWithin(8));
}

void AddPopIn(Object& object, float fromScale) {
  constexpr float kTime = 0.22f;
  // OutBack carries the scale a little past 1 before it settles there. The clip keeps its own copy
  // of this curve, as the local one is gone by the time it plays. Since the clip sets the scale
  // outright, an object with a scale of its own would lose it.
  const Curve<float> scale{{0, fromScale}, {kTime, 1, Ease::OutBack}};
  auto& clips = object.Add<ClipPlayer>();
  clips.Add({"pop", kTime, [&object, scale](float time) { object.SetLocalScale(scale.At(time)); }});
  clips.unscaled = true;
  clips.playOnEnable = "pop";
}

void BuildArena(MenuScene& menu) {
  auto [screen, arena] = AddHubPanel<ArenaModeUI>(menu, "ArenaUI", PanelRoom::UnderTabs);
  menu.hub.ArenaUI = screen;
  AddAccountPages(menu);
  AddSearchPage(menu.pages, screen);

  auto [lobby, content] = AddInnerPanel<PvpPopup>(arena, "PvpPopup");
  // The lobby is the inner panel to be seen first, so its content is switched on and made opaque
  // here.
  content.SetActive(true);
  lobby.content->alpha = 1;
  AddFaceOff(content, screen);
  AddPilotCard(content, screen);
  // The leaderboard and the room list are built as arguments, and C++ does not fix which comes
  // first, so neither may depend on the other.
  AddLinks(content, lobby, AddLeaderboardPage(menu.pages), AddRoomList(arena, menu, lobby));
  AddMainAction(content, screen);
  // The component sits on the arena screen and not on the strip, so it stays active while the
  // strip is hidden.
  AddInvitation(content, screen.object->Add<PopUpMessage>());
}

}  // namespace ember
