/*
 * Lists the daily quests or the achievements and pays their rewards. SelectTab leads to SetInfo,
 * which drops the rows and makes new ones from the quest table and the saved progress, matched by
 * position. A row whose count has reached its target gets a claim action. A claim grants the
 * reward, marks the progress, saves, and builds the list again to show the new state.
 */
#include "economy/quests/quest_controller.h"

#include <algorithm>
#include <charconv>

#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "data/tables/level_data_controller.h"
#include "screens/hub/main_ui_controller.h"

namespace ember {
namespace {

// A daily quest's count once it is claimed, and an achievement's step after its last.
constexpr int kClaimed = -1;

GameData& Progress() { return DataController::Instance->Data; }

// A row beyond those that the language table knows uses the quest table's own words.
std::string RowText(std::string_view key, std::string_view part, int index,
                    const std::string& fallback) {
  // The keys count from 1: the name of the first daily quest is under "quest_name_1".
  const std::string text =
      Global::Instance->currentLanguage.Text(fmt::format("{}_{}_{}", key, part, index + 1));
  return text.empty() ? fallback : text;
}

}  // namespace

void QuestController::Show(std::function<void()> onComplete) {
  BaseScreenUI::Show(std::move(onComplete));
  isQuestOn = false;  // So that the list is built afresh.
  OnButtonQuestOnclick();
}

void QuestController::SelectTab(List tab) {
  PlaySound(&UISfxController::Sfx_Button);
  const bool daily = tab == kDaily;
  btnQuestImg->sprite = daily ? spriteButtonOnpress : spriteButtonUp;
  btnAchieImg->sprite = daily ? spriteButtonUp : spriteButtonOnpress;
  // The tab that is already on show is not rebuilt and keeps its scroll position. This is also why
  // Show has to clear isQuestOn first.
  if (isQuestOn == daily) return;
  isQuestOn = daily;
  SetInfo(tab);
  scroll->SetNormalizedPosition({0, 1});
}

void QuestController::SetInfo(int index) {
  contentItem->DestroyChildren();
  const LevelDataController& tables = *LevelDataController::Instance;
  const bool daily = index == kDaily;
  const std::vector<QuestInfo>& rows =
      (daily ? tables.dailyQuest : tables.achieQuest).listQuestInfo;
  const auto& progress = daily ? Progress().DailyMission : Progress().AchieventMission;
  // Stops at the shorter list, so a quest without saved progress gets no row and neither index
  // runs past its end.
  for (int row = 0; row < std::min(std::ssize(rows), std::ssize(progress)); ++row) {
    daily ? AddDailyRow(rows[row], row) : AddAchievementRow(rows[row], row);
  }
}

// Reads whole numbers parted by slashes, up to the first piece that is not one: "10/50/200" gives
// all three, "10/x/200" only 10, and an empty text none.
std::vector<int> QuestController::ListStringSplit(std::string_view text) {
  std::vector<int> numbers;
  while (true) {
    const std::string_view piece = text.substr(0, text.find('/'));
    int number = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
    // The second test refuses a piece with something after its digits, such as "12a". A number too
    // large for an int comes back as an error.
    if (error != std::errc() || end != piece.data() + piece.size()) return numbers;
    numbers.push_back(number);
    // A piece as long as the text was the last one. Otherwise a slash follows it, so dropping one
    // character more stays within the text.
    if (piece.size() == text.size()) return numbers;
    text.remove_prefix(piece.size() + 1);
  }
}

QuestItem& QuestController::AddRow(const QuestInfo& quest, std::string_view textKey, int index) {
  const std::string name = RowText(textKey, "name", index, quest.name);
  QuestItem& row = questItem(*contentItem, name);
  row.name->text = name;
  row.info->text = RowText(textKey, "des", index, quest.info);
  row.icon->sprite = row.iconButton->sprite = quest.reward.id == RewardKind::Gold ? coin : gem;
  row.icon->SetNativeSize();
  row.ShowEmblem(FindSprite(fmt::format("quest_{}", quest.type)));
  return row;
}

void QuestController::AddDailyRow(const QuestInfo& quest, int index) {
  QuestItem& row = AddRow(quest, "quest", index);
  const int count = Progress().DailyMission[index].process;
  const RewardInfo reward{.id = quest.reward.id, .number = quest.reward.number};
  row.txtButton->text = MainUIController::GetFriendlyNumber(reward.number);
  row.ShowProgress(count, quest.target);
  // Tested before the target, because -1 is also below any positive target and the row would show
  // as still counting.
  if (count == kClaimed) return row.ShowClaimed();
  if (count < quest.target) return row.ShowCounting();
  // The index and the reward are captured by value, since the press comes after this call has
  // returned.
  row.ShowClaimable(*this, [this, index, reward] { ClaimDaily(index, reward); });
}

void QuestController::AddAchievementRow(const QuestInfo& quest, int index) {
  QuestItem& row = AddRow(quest, "achievement", index);
  // The names bind in the order in which the record declares its fields, so the step has to stay
  // ahead of the count there.
  const auto [step, count] = Progress().AchieventMission[index];
  const std::vector<int> targets = ListStringSplit(quest.target_add);
  const std::vector<int> amounts = ListStringSplit(quest.reward_add);
  // A step needs both a target and an amount: three targets with two amounts make two steps.
  const auto steps = static_cast<int>(std::min(targets.size(), amounts.size()));
  // This covers kClaimed and keeps both lists below within range. Lists that give no steps show
  // the row as claimed.
  if (step < 0 || step >= steps) return row.ShowClaimed();

  const RewardInfo reward{.id = quest.reward.id, .number = amounts[step]};
  row.txtButton->text = std::to_string(reward.number);
  row.ShowProgress(count, targets[step]);
  if (count < targets[step]) return row.ShowCounting();
  // With three steps, step 0 leads to 1, 1 to 2, and 2 to kClaimed.
  const int next = step + 1 < steps ? step + 1 : kClaimed;
  row.ShowClaimable(*this, [this, index, reward, next] { ClaimAchievement(index, reward, next); });
}

void QuestController::ClaimDaily(int index, const RewardInfo& reward) {
  Common::Reward(reward, false);
  // Marked before the save, so that the saved record does not offer the same reward again.
  Progress().DailyMission[index].process = kClaimed;
  DataController::Instance->SaveLocalGameData();
  // Comes last because it destroys the row whose action led here, and reward refers to what that
  // action captured.
  SetInfo(kDaily);
}

void QuestController::ClaimAchievement(int index, const RewardInfo& reward, int nextStep) {
  Common::Reward(reward, false);
  // Only the step moves on, while the count carries over: with targets of 10 and 50, a count of 12
  // claims the first step and then shows as 12 towards 50.
  Progress().AchieventMission[index].levelMission = nextStep;
  DataController::Instance->SaveLocalGameData();
  SetInfo(kAchievements);
}

}  // namespace ember
