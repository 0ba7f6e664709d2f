/*
 * Builds the hub's quest panel, and two small parts that other menu screens can share: a notice
 * for a table that cannot be read, and a tab for a top strip. The quest controller gets its
 * sprites, its two tabs, the scrolling list and a function that makes rows, so it can fill the
 * list by itself later.
 */
#include "content/scenes/menu/economy.h"

#include <fmt/format.h>

#include "content/widgets/reward_slot.h"
#include "economy/quests/quest_controller.h"

namespace ember {

Object& AddUnavailableNotice(Object& parent, std::string_view what) {
  Object& notice = AddRect(parent, "Unavailable", place::Centre({400, 150}));
  AddImage(notice, "lock", place::Top(0, {64, 64}));
  AddText(notice, fmt::format("{} is unavailable.", what), place::AcrossBottom(0, 70),
          {.size = 24, .color = theme::kMuted});
  notice.SetActive(false);
  return notice;
}

// Each call adds its own area over the whole strip and places one tab in it. Tabs of one strip
// must therefore be given the same `count`, or they would overlap.
ButtonWidget AddStripTab(Object& strip, std::string caption, int index, int count) {
  Object& room = AddRect(strip, "Tabs", place::Fill({10, 0, 10, 8}));
  return AddTab(room, std::move(caption), place::Column(index, count, 4));
}

void BuildQuests(MenuScene& menu) {
  auto [screen, content] = AddHubPanel<QuestController>(menu, "QuestUI", PanelRoom::UnderTabs);
  menu.hub.QuestUI = screen;
  screen.coin = GetSprite("Gold");
  screen.gem = GetSprite("Diamond");
  screen.spriteButtonOnpress = GetSprite("tab_selected");
  screen.spriteButtonUp = GetSprite("tab");
  // The tabs stand in the hub's strip, outside the panel's content. The controller keeps only
  // their faces, whose sprites can be changed.
  screen.btnQuestImg = AddStripTab(menu.questTop, "Daily Quests", 0, 2)
                           .OnPress(screen, &QuestController::OnButtonQuestOnclick)
                           .face;
  screen.btnAchieImg = AddStripTab(menu.questTop, "Achievements", 1, 2)
                           .OnPress(screen, &QuestController::OnButtonAchieOnclick)
                           .face;

  const ScrollWidget list = AddScrollList(content, "QuestList", place::Fill({4, 0, 4, 0}));
  // Room for the light around a row that can be claimed.
  list.content.Get<StackLayout>()->padding = {8, 12, 8, 12};
  screen.scroll = list.view;
  screen.contentItem = list.content;
  // Rows are made on demand. The function captures nothing, so it stays valid after this builder
  // has returned.
  screen.questItem = [](Object& rows, const std::string& name) -> QuestItem& {
    return AddQuestRow(rows, "Claim " + name);
  };
}

}  // namespace ember
