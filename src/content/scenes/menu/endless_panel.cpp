/*
 * Builds the endless mode's panel: a window on a strip of worlds, one for each stage, with the
 * missions of a stage and the Go button below. The strip slides to bring a world into the window,
 * while titles, lock and arrows belong to the window and stay still. EndLessUIMode receives the
 * worlds, titles and mission rows by index, and handles the arrows and Go.
 */
#include <fmt/format.h>

#include "battle/field/scrolling_bg.h"
#include "content/scenes/menu/modes.h"
#include "content/scenes/menu/sectors.h"
#include "content/widgets/mode_parts.h"
#include "screens/modes/endless_ui_mode.h"

namespace ember {
namespace {

// Each world is drawn after the sky that its battle flies, and lit in that sector's colour.
constexpr std::array<std::string_view, EndLessUIMode::kStageCount> kStages = {
    "Broken Moon", "Tidal World", "Magma Core", "Frozen Shard", "Storm Giant"};

Color LightOf(int stage) {
  // Go flies the level after the stage.
  const int sector = ScrollingBg::SectorOf(GameType::Endless, stage + 1, 0);
  return kSectors[sector].color;
}

constexpr float kStageDrop = -20;  // Leaves room for the title.
constexpr Vec2 kRowSize{508, 120};
constexpr float kRowsBottom = 96;
// A row and the gap above it.
constexpr float kRowStep = kRowSize.y + theme::kGap;

// The spot is placed at the opposite of the strip's position for its stage, so the two cancel out:
// a strip moved to -600 brings the spot at 600 to the middle of the window.
Image& AddStage(Object& strip, int stage) {
  const float x = -EndLessUIMode::kStripPositions[stage];
  Object& spot = AddRect(strip, "Stage", place::Centre(Vec2(0), {x, kStageDrop}));
  AddGlow(spot, place::Centre(Vec2(520)), LightOf(stage).WithAlpha(0.55f));
  Image& world = AddImage(spot, fmt::format("stage_{}", stage), place::Centre(Vec2(300)));
  AddHover(*world.object, 5, 5);
  AddLockedSheen(world);
  return world;
}

// A title hangs on the window and not on the strip, so it does not slide with its world. `stage`
// counts from 0 and the caption from 1.
Object& AddTitle(Object& window, int stage) {
  Object& title = AddRect(window, "Title");
  AddText(title, std::string(kStages[stage]), place::AcrossTop(10, 46),
          {.size = 38, .outlined = true});
  AddText(title, fmt::format("Stage {} / {}", stage + 1, kStages.size()), place::AcrossTop(54, 24),
          {.size = 18, .color = theme::kMuted});
  return title;
}

void AddStages(Object& content, EndLessUIMode& screen) {
  // Every row brings its gap along, so one gap is left between the top row and the window.
  const float bottom = kRowsBottom + EndLessUIMode::kMissionsPerStage * kRowStep;
  Object& window = AddShowcase(content, bottom);
  screen.contentTrans = AddRect(window, "Strip", place::Centre(Vec2(0)));
  for (int stage = 0; stage < EndLessUIMode::kStageCount; ++stage) {
    screen.lsPlane[stage] = AddStage(*screen.contentTrans, stage);
    screen.lsTitle[stage] = AddTitle(window, stage);
  }
  // The notice and the lock share one parent, so the screen can show or hide them together. It is
  // added after the strip and so covers the worlds.
  screen.textCover = AddRect(window, "Locked");
  AddLockNotice(*screen.textCover);
  AddImage(*screen.textCover, "lock", place::Centre(Vec2(72), {0, kStageDrop}));

  const auto [previous, next] = AddPagingArrows(window);
  screen.preBtn = previous.OnPress(screen, &EndLessUIMode::OnButtonPre).object;
  screen.nextBtn = next.OnPress(screen, &EndLessUIMode::OnButtonNext).object;
}

QuestItem& AddMission(Object& content, int index) {
  // The right inset of 268 keeps the text clear of the rewards. The claim button ends 12 + 100 =
  // 112 from the right edge, and the slots cover 118 to 186 and 190 to 258.
  const auto line = [](float top, float height) {
    return place::AcrossTop(top, height).Inset({.left = 18, .right = 268});
  };
  // Rows are placed from the bottom, but mission 0 belongs at the top, so the count is turned
  // around. With three missions, the first would have two rows below it and stand at 96 + 2 x
  // kRowStep.
  const auto below = static_cast<float>(EndLessUIMode::kMissionsPerStage - 1 - index);
  Object& panel =
      AddPanel(content, "Mission", place::Bottom(kRowsBottom + below * kRowStep, kRowSize));
  auto& row = panel.Add<QuestItem>();
  // Added before the texts and the button, so the light lies behind them.
  row.button = AddClaimLight(panel);
  row.name = AddText(panel, "", line(10, 26), {.align = HAlign::Left});
  row.info = AddText(
      panel, "", line(37, 42),
      {.size = theme::kSmallText, .color = theme::kMuted, .align = HAlign::Left, .bold = false});
  row.processBar = AddBar(panel, line(84, 22));
  // In the same place as the bar and added after it, so the figures are read on top of the bar.
  row.process = AddText(panel, "", line(84, 22), {.size = theme::kSmallText, .outlined = true});

  row.item = {AddRewardSlot(panel, place::Right(190, {68, 80})),
              AddRewardSlot(panel, place::Right(118, {68, 80}))};

  // The buttons have the same caption, so each gets a name with its number to tell them apart.
  const ButtonWidget claim =
      AddButton(panel, "Claim", place::Right(12, {100, theme::kButtonHeight}),
                {.accent = Accent::Primary,
                 .textSize = 20,
                 .name = fmt::format("Claim mission {}", index + 1)});
  row.UIButton = claim.button;
  row.txtButton = claim.caption;
  return row;
}

}  // namespace

void BuildEndlessPanel(MenuScene& menu) {
  auto [screen, content] = AddHubPanel<EndLessUIMode>(menu, "EndLessUI", PanelRoom::UnderTabs);
  menu.hub.EndLessUI = screen;
  AddStages(content, screen);
  for (int index = 0; index < EndLessUIMode::kMissionsPerStage; ++index) {
    screen.lsQuest[index] = AddMission(content, index);
  }
  screen.GoButton = AddGoButton(content).OnPress(screen, &EndLessUIMode::OnButtonGo).button;
}

}  // namespace ember
