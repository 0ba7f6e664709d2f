/*
 * Builds the hub's boss panel: a showcase that holds a figure for each boss, paging arrows, and
 * below them the difficulty cards, a row of rewards and the Go button. Presses go to BossModeUI,
 * which also receives the parts that it has to change, such as the boss name, the lock notice and
 * the reward slots. The panel hands the name and the difficulty captions to the menu's texts as
 * well.
 */
#include <fmt/format.h>

#include "content/scenes/menu/modes.h"
#include "content/scenes/menu/sectors.h"
#include "content/widgets/mode_parts.h"
#include "engine/motion/clip.h"
#include "screens/modes/boss_mode_ui.h"

namespace ember {
namespace {

constexpr int kRewardSlots = 4;
constexpr Vec2 kControlsSize{508, 258};
constexpr float kControlsBottom = 96;

// The figure grows from 0.7 to full size in 0.35 seconds, overshooting a little. It plays whenever
// the figure is enabled, so paging to a boss replays it. The clip refers to the figure, which is
// also the object that owns the player.
void AddEntrance(Object& figure) {
  constexpr float kTime = 0.35f;
  const Curve<float> scale{{0, 0.7f}, {kTime, 1, Ease::OutBack}};
  auto& clips = figure.Add<ClipPlayer>();
  clips.Add(
      {"enter", kTime, [&figure, scale](float time) { figure.SetLocalScale(scale.At(time)); }});
  clips.playOnEnable = "enter";
}

// `index` counts from 0, while names and captions count from 1: index 0 shows boss_portrait1 and
// "1 / n". The entrance is on the figure alone, so the caption does not scale with it. The boss
// starts hidden, which leaves the choice of the one on show to the screen.
Object& AddBoss(Object& lair, int index) {
  Object& boss = AddRect(lair, fmt::format("Boss {}", index + 1));
  Object& figure = AddRect(boss, "Figure", place::Centre({368, 300}, {0, -22}));
  AddEntrance(figure);
  Image& portrait = AddImage(figure, fmt::format("boss_portrait{}", index + 1), place::Fill());
  AddHover(*portrait.object, 7, 4);
  AddLockedSheen(portrait);
  AddText(boss, fmt::format("{}  ·  {} / {}", kSectors[index].name, index + 1, kSectors.size()),
          place::AcrossTop(54, 24), {.size = 18, .color = theme::kMuted});
  boss.SetActive(false);
  return boss;
}

void AddLair(Object& content, BossModeUI& screen) {
  // The showcase ends where the controls begin, at 96 + 258 = 354.
  Object& lair = AddShowcase(content, kControlsBottom + kControlsSize.y);
  AddRays(lair, place::Centre(Vec2(520), {0, -22}), theme::kBad.WithAlpha(0.3f));
  AddGlow(lair, place::Centre({640, 520}, {0, -22}), Color::Hex(0xff3b4e, 0.6f));
  // The position in lsBoss is the boss's index. The name and the lock notice are added after the
  // bosses, so they are drawn over them.
  for (int index = 0; index < kBossCount; ++index) screen.lsBoss.emplace_back(AddBoss(lair, index));
  screen.bossName = AddText(lair, "", place::AcrossTop(10, 46), {.size = 38, .outlined = true});
  screen.BossCover = AddLockNotice(lair);

  const auto [previous, next] = AddPagingArrows(lair);
  screen.btnPre = previous.OnPress(screen, &BossModeUI::OnButtonPre).object;
  screen.btnNext = next.OnPress(screen, &BossModeUI::OnButtonNext).object;
}

}  // namespace

void BuildBossPanel(MenuScene& menu) {
  const auto panel = AddHubPanel<BossModeUI>(menu, "BossModeUI", PanelRoom::UnderTabs);
  BossModeUI& screen = panel.screen;
  menu.hub.BossModeUI = screen;
  AddLair(panel.content, screen);

  Object& controls =
      AddPanel(panel.content, "Controls", place::Bottom(kControlsBottom, kControlsSize));
  const auto cards = AddDifficultyRow(controls, place::AcrossTop(16, 98, 16), screen.difficulties);
  for (int mode = 0; mode < kGameModeCount; ++mode) {
    // `mode` is captured by value, because each card must keep its own number after the loop has
    // moved on.
    cards[mode].OnPress(screen, [&screen, mode] { screen.OnButtonMode(mode); });
  }
  AddHeading(controls, "Rewards", place::AcrossTop(124, 26, 16));
  screen.lsReward = AddRewardRow(controls, place::AcrossBottom(16, 86), kRewardSlots);
  screen.btnGo = AddGoButton(panel.content).OnPress(screen, &BossModeUI::OnButtonGo).button;

  menu.texts.bossMode = screen;
  menu.texts.bossName = screen.bossName;
  // The cards come in the order of the modes, so these captions depend on the order easy, hard,
  // hell.
  menu.texts.easeTxt = cards[0].caption;
  menu.texts.hardTxt = cards[1].caption;
  menu.texts.hellTxt = cards[2].caption;
}

}  // namespace ember
