/*
 * Builds the pages that end a battle: the video offer, the ordinary result and the duel's result.
 * Each function adds a page, puts the page's component on it and fills that component's fields
 * with the pictures, texts and buttons made here. Both results start from a ResultFrame, whose
 * column and card grow with their content, so the order of the Add calls is the order from top to
 * bottom. Emblems and rewards start inactive, and the clips start when their object is enabled.
 */
#include "content/scenes/battle/result_pages.h"

#include <fmt/format.h>

#include "battle/game_controller.h"
#include "content/widgets/dialog.h"
#include "content/widgets/mode_parts.h"
#include "content/widgets/reward_slot.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/state/global.h"
#include "engine/motion/clip.h"
#include "engine/render/particle_system.h"
#include "screens/hud/game_ui.h"
#include "screens/pages/page_names.h"
#include "screens/results/result_multi_ui.h"
#include "screens/results/result_ui.h"

namespace ember {
namespace {

constexpr float kCardWidth = 500;
constexpr int kRewardSlots = 5;
constexpr float kButtonHeight = 68;

// A height of 0 is for objects that MakeSnug then sizes by their content.
Placement Band(float height) { return place::Centre({kCardWidth, height}); }

// A column that is just as tall as what is shown in it.
StackLayout& MakeSnug(Object& object, float spacing) {
  auto& stack = object.Add<StackLayout>();
  stack.spacing = spacing;
  stack.stretchAcross = true;
  stack.fitContent = true;
  return stack;
}

// The object grows into place whenever it is shown.
void PopWhenShown(Object& object, float from, float seconds) {
  // OutBack overshoots, so the scale passes 1 shortly before the end and settles back on it.
  const Curve<float> scale{{0, from}, {seconds, 1, Ease::OutBack}};
  auto& player = object.Add<ClipPlayer>();
  // The curve is local and is therefore copied into the clip. The object is held by reference,
  // which holds good because the player sits on that same object.
  player.Add(
      {"pop", seconds, [&object, scale](float time) { object.SetLocalScale(scale.At(time)); }});
  player.playOnEnable = "pop";
  player.unscaled = true;
}

// The emblem is switched off before its clip is added, so the pop waits until the result shows it.
Object& AddEmblem(Object& holder, bool won) {
  Object& emblem = AddRect(holder, won ? "Won" : "Lost");
  emblem.SetActive(false);
  AddGlow(emblem, place::Centre({620, 420}), (won ? theme::kEmber : theme::kBad).WithAlpha(0.3f));
  if (won) AddRays(emblem, place::Centre(Vec2(560), {0, 20}), theme::kGold.WithAlpha(0.4f));
  AddImage(emblem, won ? "art_win" : "art_lose", place::Centre({400, 220}));
  AddText(emblem, won ? "VICTORY" : "DEFEAT", place::Centre({260, 44}, {0, -56}),
          {.size = 32, .outlined = true});
  PopWhenShown(emblem, 0.3f, 0.45f);
  return emblem;
}

// What both results are made of: an emblem, a card and a row of buttons, one above the other.
struct ResultFrame {
  // Gathers pointers into the page's tree and owns none of the objects, so a frame can be a local
  // that is dropped once the page is wired.
  ResultFrame(UIServer& pages, std::string_view name) : page(AddPage(pages, name)) {
    Object& column = AddRect(page, "Result", Band(0));
    MakeSnug(column, 12);
    // Both emblems lie over each other in one band of fixed height, so the column is equally tall
    // after a win and a loss.
    Object& emblems = AddRect(column, "Emblem", Band(204));
    won = &AddEmblem(emblems, true);
    lost = &AddEmblem(emblems, false);
    card = &AddPanel(column, "Card", Band(0), "panel_dialog");
    MakeSnug(*card, 8).padding = {24, 24, 24, 28};
    buttons = &AddRow(column, Band(kButtonHeight), 14);
  }

  // Buttons stand in the row in the order of the calls. Each has a pop of its own, which runs
  // again whenever that button is enabled.
  ButtonWidget Button(std::string caption, Accent accent, std::string_view icon = {}) const {
    const ButtonWidget button =
        AddButton(*buttons, std::move(caption), place::Centre({220, kButtonHeight}),
                  {.accent = accent, .icon = icon, .textSize = 26});
    PopWhenShown(button.object, 0.6f, 0.25f);
    return button;
  }

  Object& page;
  Object* won;
  Object* lost;
  Object* card;
  Object* buttons;
};

std::string BattleTitle(const Global& global) {
  // Looked up before the switch, so Mode must be a valid index even for the types whose title
  // leaves the difficulty out.
  const std::string_view difficulty = kDifficultyNames[static_cast<int>(global.Mode)];
  switch (global.Type) {
    case GameType::Boss:
      return fmt::format("Boss {} · {}", global.BossNumber, difficulty);
    case GameType::Endless:
      // EndlessMode counts from 0 and the title from 1: a value of 0 reads "Endless · Stage 1".
      return fmt::format("Endless · Stage {}", global.EndlessMode + 1);
    case GameType::Try:
      return "Trial flight";
    default:
      return fmt::format("Level {} · {}", global.Level(), difficulty);
  }
}

void AddStars(Object& card, ResultUI& result) {
  struct Seat {
    Vec2 place;
    float size;
    float tilt;
  };
  // One seat for each mission, so there must be at least kMissions of them. The outer stars lean
  // by 12 degrees in opposite directions. Before the tilt, the left one spans -154 to -70 and the
  // middle one -52 to 52, a gap of 18.
  constexpr Seat kSeats[] = {{{-112, -6}, 84, 12}, {{0, 4}, 104, 0}, {{112, -6}, 84, -12}};

  Object& band = AddRect(card, "Stars", Band(108));
  result.contentStar = band;
  result.StarOn = GetSprite("star");
  result.starOff = GetSprite("star_empty");
  for (size_t mission = 0; mission < ResultUI::kMissions; ++mission) {
    const Seat& seat = kSeats[mission];
    Object& socket =
        *AddImage(band, "star_empty", place::Centre(Vec2(seat.size), seat.place)).object;
    // The tilt is set on the socket, so that the star and the sparks inside it turn along.
    socket.SetLocalRotation(seat.tilt);
    result.lsMissionStar[mission] = AddImage(socket, "", place::Fill());
    auto& sparks = AddRect(socket, "Sparks")
                       .Add<ParticleSystem>(ParticleSettings{.sprite = "star",
                                                             .look = Look::Additive,
                                                             .burst = 16,
                                                             .radius = 24,
                                                             .life = {0.4f, 0.8f},
                                                             .speed = {120, 340},
                                                             .drag = 3,
                                                             .spin = {-300, 300},
                                                             .size = {8, 22},
                                                             .playOnEnable = false});
    // Every star listens to the same event and compares the landed index with its own. When star 1
    // lands, three handlers run for three missions, but one alone plays its sparks and the sound.
    // The index is captured by value, since the loop variable is gone by then.
    result.onStarLanded.Add(sparks, [&sparks, mission](size_t landed) {
      if (landed != mission) return;
      sparks.Play();
      PlaySound(&UISfxController::Sfx_Correct);
    });
  }
}

// Makes one bar for each mission. An endless battle swaps some icons and has brighter text, but
// takes its captions from the same names.
void AddMissionRows(Object& card, ResultUI& result, GameType type) {
  struct Row {
    std::string_view icon;
    std::string_view endlessIcon;
  };
  constexpr Row kRows[] = {
      {"icon_campaign", "icon_endless"}, {"icon_target", "icon_target"}, {"icon_health", "Gold"}};

  const bool isEndless = type == GameType::Endless;
  result.barOn = GetSprite("mission_met");
  result.barOff = GetSprite("mission_missed");
  for (size_t mission = 0; mission < ResultUI::kMissions; ++mission) {
    const Row& row = kRows[mission];
    Image& bar = AddImage(card, "panel_inset", Band(44));
    // The icon ends at 14 + 28 = 42 and the text starts at 54, so 12 units stay free between them.
    AddImage(*bar.object, isEndless ? row.endlessIcon : row.icon, place::Left(14, Vec2(28)));
    AddText(*bar.object, kMissionNames[mission], place::Fill({54, 0, 12, 0}),
            {.color = isEndless ? theme::kText : theme::kMuted, .align = HAlign::Left});
    result.lsMissionImg[mission] = bar;
  }
}

// Both the row and its slots start hidden, so a reward is visible only once its slot and the row
// have been switched on.
void AddRewards(Object& card, ResultUI& result) {
  Object& row = AddRow(card, Band(kRewardSlotSize.y), 3);
  row.SetActive(false);
  result.rewardRow = row;
  for (int index = 0; index < kRewardSlots; ++index) {
    RewardItem& slot = AddRewardSlot(row);
    slot.object->SetActive(false);
    slot.Manhghep->object->SetSiblingIndex(0);  // Its back is filled.
    result.rewardItems.emplace_back(slot);
  }
}

// Returns the amount on the right, which the caller keeps. The card's padding leaves 500 - 48 =
// 452 units: the label ends at 66 + 160 = 226 and the amount begins at 452 - 200 = 252, so the two
// do not meet.
Text& AddTallyRow(Object& card, std::string label, std::string_view icon) {
  Object& row = *AddImage(card, "panel_inset", Band(60)).object;
  AddImage(row, icon, place::Left(14, Vec2(40)));
  AddText(row, std::move(label), place::Left(66, {160, 36}), {.size = 22, .align = HAlign::Left});
  return AddText(row, "", place::Right(20, {180, 40}),
                 {.size = 30, .color = theme::kGold, .align = HAlign::Right});
}

}  // namespace

void AddOfferPage(UIServer& pages, GameUI& hud) {
  Dialog dialog(pages, kOfferPage, {.title = "Watch a video", .size = {480, 420}});
  auto& popup = dialog.page.Add<SimplePopup>();
  dialog.WireButtons(popup, {.ok = ""});
  // btnYes is read here, so this has to follow WireButtons.
  AddImage(*popup.btnYes->avatar->object, "icon_video", place::Left(18, Vec2(34), 2));
  popup.txtContent = AddText(dialog.body, "", place::AcrossTop(4, 76, 8), {.size = 25});
  hud.messPopup = popup;

  Object& dial = AddRect(dialog.body, "Countdown", place::Bottom(14, Vec2(132)));
  AddGlow(dial, place::FillWithin(-70), theme::kCyan.WithAlpha(0.35f));
  AddImage(dial, "disc", place::Fill());
  AddImage(dial, "ring_track", place::Fill());
  Image& ring = AddImage(dial, "ring", place::Fill());
  ring.fillMethod = FillMethod::Clockwise;
  hud.txtTimeRelife = AddText(dial, "", place::Fill(), {.size = 60});
  auto& player = dial.Add<ClipPlayer>();
  // The clip lasts exactly kOfferTime, so the ring is full at 0, half full at half that time and
  // empty at the end. It moves the ring alone; the number in the middle is left to the HUD through
  // txtTimeRelife.
  player.Add({"drain", GameUI::kOfferTime,
              [&ring](float time) { ring.fillAmount = 1 - time / GameUI::kOfferTime; }});
  player.playOnEnable = "drain";
}

// Reads the type of the battle while building, so Global must exist and be set for this battle
// beforehand.
ResultUI& AddResultPage(UIServer& pages, GameController& controller) {
  const Global& global = *Global::Instance;
  const ResultFrame frame(pages, ResultUI::kPage);
  auto& result = frame.page.Add<ResultUI>();
  result.winSprite = frame.won;
  result.loseSprite = frame.lost;

  Object& card = *frame.card;
  // The card's own picture, handed over with one sprite for a win and one for a loss.
  result.rewardPanel = card.Get<Image>();
  result.rewardSpriteWin = GetSprite("panel_dialog");
  result.rewardSpriteLose = GetSprite("panel");
  AddText(card, BattleTitle(global), Band(32), {.size = 24, .color = theme::kCyan});
  // Other types, such as Boss and Try, get no stars, mission bars or score, and the matching
  // fields of the result keep their defaults.
  if (global.Type == GameType::Campaign || global.Type == GameType::Endless) {
    AddStars(card, result);
    AddMissionRows(card, result, global.Type);
    result.txtScore = AddText(card, "Score: 0", Band(46), {.size = 30, .color = theme::kGold});
  }
  AddRewards(card, result);

  // Home and Replay are handled by the UI server, Next by the battle's controller. The result
  // keeps the objects of all three.
  result.Home = frame.Button("Home", Accent::Secondary, "icon_home")
                    .OnPress(pages, &UIServer::OnHomeButton)
                    .object;
  result.btnReplay =
      frame.Button("Replay", Accent::Primary).OnPress(pages, &UIServer::OnReplayButton).object;
  result.btnNext =
      frame.Button("Next", Accent::Primary).OnPress(controller, &GameController::NextLevel).object;
  return result;
}

// Unlike the other result, this one does not depend on Global: its rows are fixed, and its one
// button calls the result component itself.
ResultMultiUI& AddDuelResultPage(UIServer& pages) {
  const ResultFrame frame(pages, ResultMultiUI::kPage);
  auto& result = frame.page.Add<ResultMultiUI>();
  result.winSprite = frame.won;
  result.loseSprite = frame.lost;

  Object& card = *frame.card;
  AddText(card, "Duel", Band(32), {.size = 24, .color = theme::kCyan});
  result.numAddCup = AddTallyRow(card, "Cups", "icon_cup");
  result.numAddGold = AddTallyRow(card, "Gold", "Gold");
  result.CurrentCup = AddText(card, "", Band(40), {.size = 24});
  result.btnOK =
      frame.Button("OK", Accent::Primary).OnPress(result, &ResultMultiUI::ClickOK).button;
  return result;
}

}  // namespace ember
