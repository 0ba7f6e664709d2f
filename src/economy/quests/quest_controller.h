// The quests screen: daily quests, which pay once a day, and achievements, which pay for each step
// of a ladder of targets. QuestCounters advances both.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "data/tables/tables.h"
#include "screens/controls/quest_item.h"
#include "screens/hub/base_screen_ui.h"

namespace ember {

class QuestController : public BaseScreenUI {
 public:
  // What SetInfo takes.
  enum List { kDaily, kAchievements };

  // Adds a row to the list, for the quest of that name.
  std::function<QuestItem&(Object& list, const std::string& name)> questItem;
  Ref<Object> contentItem;
  Ref<ScrollView> scroll;
  const Sprite* coin = nullptr;
  const Sprite* gem = nullptr;
  // The tabs, and their selected and unselected looks.
  Ref<Image> btnQuestImg, btnAchieImg;
  const Sprite* spriteButtonOnpress = nullptr;
  const Sprite* spriteButtonUp = nullptr;

  // Always opens on the daily quests.
  void Show(std::function<void()> onComplete = {}) override;
  // Rebuilds the list.
  void SetInfo(int index);
  void OnButtonQuestOnclick() { SelectTab(kDaily); }
  void OnButtonAchieOnclick() { SelectTab(kAchievements); }

  // "10/50/200" gives {10, 50, 200}. The list ends before the first piece that is not a number.
  static std::vector<int> ListStringSplit(std::string_view text);

 private:
  void SelectTab(List tab);
  QuestItem& AddRow(const QuestInfo& quest, std::string_view textKey, int index);
  void AddDailyRow(const QuestInfo& quest, int index);
  void AddAchievementRow(const QuestInfo& quest, int index);
  void ClaimDaily(int index, const RewardInfo& reward);
  void ClaimAchievement(int index, const RewardInfo& reward, int nextStep);

  bool isQuestOn = false;
};

}  // namespace ember
