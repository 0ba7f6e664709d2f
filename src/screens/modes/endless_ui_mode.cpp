/*
 * Shows one stage at a time, opens it by the player's star total and pays out its missions tier by
 * tier. Paging changes planeIndex, which Slide reads to move the strip and SetUp reads to redraw
 * the locks, buttons and missions. A claim runs from ShowMission to Claim, which announces the
 * rewards, and then to Grant, which pays them, moves the tier on, saves and redraws. CheckMission
 * is static and works on the saved progress alone, so an open panel shows new counts only at its
 * next SetUp.
 */
#include "screens/modes/endless_ui_mode.h"

#include <charconv>
#include <optional>
#include <ranges>

#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "data/tables/level_data_controller.h"
#include "engine/motion/tween.h"
#include "screens/boot/loading_scene.h"
#include "screens/boot/scene_names.h"
#include "screens/controls/claim_button.h"
#include "screens/controls/quest_item.h"
#include "screens/dialogs/message_popup.h"
#include "screens/modes/reward_list.h"

namespace ember {
namespace {

constexpr float kSlideTime = 1;
constexpr float kDistantScale = 0.6f;

// One step of a mission: the count to reach, and the two rewards that are paid together for it.
struct Tier {
  int target;
  std::array<RewardInfo, 2> rewards;
};

Mission& ProgressOf(int mission) { return DataController::Instance->Data.EndLessMission[mission]; }

const QuestInfo& RowOf(int mission) {
  return LevelDataController::Instance->endLessQuest.listQuestInfo[mission];
}

// Nothing once the last one has been claimed.
std::optional<Tier> CurrentTier(int mission) {
  const QuestInfo& row = RowOf(mission);
  const std::vector<int> targets = EndLessUIMode::ListStringSplit(row.target_add);
  const std::vector<int> first = EndLessUIMode::ListStringSplit(row.reward_add);
  const std::vector<int> second = EndLessUIMode::ListStringSplit(row.reward_add1);
  // levelMission counts the tiers already claimed, so it is also the index of the next one. A
  // negative value would turn into a huge index here and end up as no tier.
  const auto tier = static_cast<size_t>(ProgressOf(mission).levelMission);
  // The shortest list decides how many tiers there are: three targets with only two amounts in
  // either reward list make two tiers.
  if (tier >= std::min({targets.size(), first.size(), second.size()})) return std::nullopt;
  return Tier{targets[tier],
              {RewardInfo{row.reward.id, first[tier], row.reward.name},
               RewardInfo{row.reward1.id, second[tier], row.reward1.name}}};
}

bool IsOpen(int stage) {
  // The stars are compared, not spent, and reaching the mark is enough: stage 2 opens at exactly
  // 50.
  return DataController::Instance->Data.TotalStar >= EndLessUIMode::lsTargetStar[stage];
}

}  // namespace

void EndLessUIMode::Start() { Slide(); }

void EndLessUIMode::Show(std::function<void()> onComplete) {
  BaseScreenUI::Show(std::move(onComplete));
  SetUp();
}

void EndLessUIMode::Page(int step) {
  PlaySound(&UISfxController::Sfx_Button);
  // At either end the index stays put: from stage 4, a step of 1 gives 5 and is clamped back to 4.
  planeIndex = std::clamp(planeIndex + step, 0, kStageCount - 1);
  Slide();
  SetUp();
}

void EndLessUIMode::Slide() {
  // Paging again within the slide time would otherwise leave the earlier tween pulling the strip
  // towards its old place.
  KillTweens(*contentTrans);
  TweenLocalMoveX(*contentTrans, kStripPositions[planeIndex], kSlideTime);
  for (int stage = 0; stage < kStageCount; ++stage) {
    Object& picture = *lsPlane[stage]->object;
    KillTweens(picture);
    TweenScale(picture, stage == planeIndex ? 1 : kDistantScale, kSlideTime);
  }
}

void EndLessUIMode::SetUp() {
  for (int stage = 0; stage < kStageCount; ++stage) {
    lsPlane[stage]->color = IsOpen(stage) ? kWhite : kBlack;
    lsTitle[stage]->SetActive(stage == planeIndex);
  }
  const bool open = IsOpen(planeIndex);
  ShowClaimButton(*GoButton, open);
  textCover->SetActive(!open);
  textCover->GetInChildren<Text>()->text =
      fmt::format("You need {} star to open this level ! ", lsTargetStar[planeIndex]);

  for (int row = 0; row < kMissionsPerStage; ++row) ShowMission(row);
  preBtn->SetActive(planeIndex > 0);
  nextBtn->SetActive(planeIndex + 1 < kStageCount);
  // Set for a locked stage too. OnButtonGo takes its level from this, but checks the stars first.
  Global::Instance->EndlessMode = planeIndex;
}

void EndLessUIMode::ShowMission(int row) {
  QuestItem& view = *lsQuest[row];
  // Missions lie stage by stage in the table and in the save: stage 3, row 1 is mission 3 * 2 + 1
  // = 7.
  const int mission = planeIndex * kMissionsPerStage + row;
  view.name->text = RowOf(mission).name;
  view.info->text = RowOf(mission).info;

  const std::optional<Tier> tier = CurrentTier(mission);
  if (!tier) {
    ShowRewards(view.item, {});
    return view.ShowClaimed();
  }
  const int count = ProgressOf(mission).process;
  ShowRewards(view.item, tier->rewards);
  view.ShowProgress(count, tier->target);
  view.txtButton->text = "Claim";
  if (count < tier->target) return view.ShowCounting();
  view.ShowClaimable(*this, [this, mission] { Claim(mission); });
}

void EndLessUIMode::Claim(int mission) {
  const std::optional<Tier> tier = CurrentTier(mission);
  if (!tier) return;
  const auto [first, second] = tier->rewards;
  MessagePopup& message = *MessagePopup::instance;
  message.ShowPage();
  message.ShowUp(fmt::format("Congratulation! You got {} {} and {} {}", first.number, first.name,
                             second.number, second.name),
                 false, true);
  // Only the mission is handed on. Grant looks the tier up again, so it pays what the save holds
  // at that moment.
  message.SetOnButtonOK(*this, [this, mission] { Grant(mission); });
}

void EndLessUIMode::Grant(int mission) {
  // The button can still be hit while the message fades, and must not pay again.
  MessagePopup& message = *MessagePopup::instance;
  message.SetOnButtonOK(message, &MessagePopup::Hide);
  message.Hide();

  const std::optional<Tier> tier = CurrentTier(mission);
  if (!tier) return;
  for (const RewardInfo& reward : tier->rewards) Common::Reward(reward, false);
  // The count in process is kept. With targets "10/30" and a count of 35, claiming the first tier
  // makes the second claimable at once. The step comes before the save, so that the written data
  // already has this tier as claimed.
  ++ProgressOf(mission).levelMission;
  DataController::Instance->SaveLocalGameData();
  SetUp();
}

void EndLessUIMode::OnButtonGo() {
  if (!IsOpen(planeIndex)) return;
  PlaySound(&UISfxController::Sfx_Button);
  Global& global = *Global::Instance;
  global.Type = GameType::Endless;
  // Levels count from 1, stages from 0: stage index 2 starts level 3.
  global.SetLevel(global.EndlessMode + 1);
  LoadingScene::Instance->ChangeScene(kBattleScene);
}

std::vector<int> EndLessUIMode::ListStringSplit(std::string_view text) {
  std::vector<int> numbers;
  for (const auto piece : std::views::split(text, '/')) {
    // The new element starts at 0 and stays so if the piece is no number: "10//30" gives {10, 0,
    // 30}. An empty text gives no numbers, hence no tiers.
    std::from_chars(piece.data(), piece.data() + piece.size(), numbers.emplace_back());
  }
  return numbers;
}

void EndLessUIMode::CheckMission(int type, int number) {
  const auto& table = LevelDataController::Instance->endLessQuest.listQuestInfo;
  auto& missions = DataController::Instance->Data.EndLessMission;
  const bool keepsBest = type % 2 != 0;
  for (size_t i = 0; i < std::min(table.size(), missions.size()); ++i) {
    // The table counts types from 1, the callers from 0: a call with type 4 feeds the rows of type
    // 5.
    if (table[i].type != type + 1) continue;
    int& process = missions[i].process;
    // A best only rises: with 12 kept, a 9 changes nothing. A sum grows with each call, but one
    // below 0 is left as it is.
    if (keepsBest) {
      process = std::max(process, number);
    } else if (process >= 0) {
      AddClamped(process, number);
    }
  }
  DataController::Instance->SaveLocalGameDataAtFrameEnd();
}

}  // namespace ember
