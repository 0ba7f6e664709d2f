/*
 * Builds the rows once, in Awake, from the table that meta names and from the levels and counts in
 * the settings. The three are matched by position, and a missing number is read as 0. The rows
 * start hidden, and AchievementShow switches them together.
 */
#include "economy/quests/achievement.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/state/setting_keys.h"
#include "engine/storage/resources.h"

namespace ember {
namespace {

// Rows are known by their place in the table, counted from 0, so moving entries changes which ones
// are left out.
bool IsRetired(int row) { return row == 13 || row == 16; }

int EntryOrZero(const std::vector<int>& numbers, int index) {
  return index >= 0 && index < std::ssize(numbers) ? numbers[index] : 0;
}

std::string WithTarget(std::string text, int target) {
  constexpr std::string_view kPlaceholder = "{0}";
  const size_t at = text.find(kPlaceholder);
  if (at != std::string::npos) text.replace(at, kPlaceholder.size(), std::to_string(target));
  return text;
}

}  // namespace

void Achievement::Awake() {
  Instance = this;
  noti->SetActive(false);
  notiTxt->text = "0";

  const auto table = Engine::Get().Resources().LoadRecord<AchievementDataList>(meta);
  const std::vector<int> levels = setting::kLevelCurrent.Get();
  // Without stored levels the counts are ignored too, and every row starts from 0.
  const auto counts = levels.empty() ? levels : setting::kAchievementProcessing.Get();
  for (int n = 0; table && n < std::ssize(table->ListAchievement); ++n) {
    const AchievementItem& item = table->ListAchievement[n];
    const int level = EntryOrZero(levels, n);
    const int target = EntryOrZero(item.ListLevel, level);
    // A level past the end of ListLevel also gives a target of 0. Skipping it keeps the fill
    // amount below from dividing by 0.
    if (target == 0 || IsRetired(n)) continue;

    // A count of 12 towards a target of 10 shows as 10/10.
    const int count = std::min(EntryOrZero(counts, n), target);
    AchievementTaskItem& row = achievementItemPref(*content);
    row.infoTxt->text = WithTarget(item.AchievementInfo, target);
    row.processLoadTxt->text = fmt::format("{}/{}", count, target);
    row.processLoadImg->fillAmount = static_cast<float>(count) / static_cast<float>(target);
    // Levels count from 0, so the first three show 1 and later ones show 2.
    row.diamondTxt->text = level > 2 ? "2" : "1";
    lsAchie.emplace_back(row.object);
  }
  AchievementShow(false);
}

void Achievement::AchievementShow(bool shown) {
  for (const Ref<Object>& row : lsAchie) row->SetActive(shown);
}

}  // namespace ember
