/*
 * Lets the player page through the bosses, pick a difficulty and start a battle, free or for gems.
 * A choice of boss or difficulty goes through SetUp, which redraws the panel and stores the boss's
 * number in Global, so the battle gets what is shown. BossSelected counts from 1, while the lists
 * and SetUp count from 0. OnButtonGo starts a free play at once but asks before a paid one, and
 * BuyPlay then takes the gems.
 */
#include "screens/modes/boss_mode_ui.h"

#include <fmt/format.h>

#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "data/tables/boss_names.h"
#include "data/tables/level_data_controller.h"
#include "engine/core/world.h"
#include "engine/motion/skeleton.h"
#include "screens/boot/loading_scene.h"
#include "screens/boot/scene_names.h"
#include "screens/controls/claim_button.h"
#include "screens/dialogs/message_popup.h"
#include "screens/modes/reward_list.h"

namespace ember {
namespace {

constexpr int kGemsPerPlay = 15;

// The language tables name only the first four.
constexpr int kTranslatedBosses = 4;

GameData& Progress() { return DataController::Instance->Data; }

// A count of 3 gives 45 gems. The product is made in 64 bits, so a large count cannot overflow it.
std::int64_t Price() { return std::int64_t{kGemsPerPlay} * Progress().NumberPlayInBossMode; }

int LevelOfBoss(int bossIndex) { return (bossIndex + 1) * BossModeUI::kLevelsPerBoss; }

// A star in the first difficulty, mode 0, is what opens a boss as a whole.
bool IsOpen(int bossIndex, int mode = 0) { return Progress().BossStar[bossIndex][mode] >= 1; }

void StartBattle() {
  // Set before the scene changes, because the battle's display reads the type in its Start.
  Global::Instance->Type = GameType::Boss;
  LoadingScene::Instance->ChangeScene(kBattleScene);
}

}  // namespace

std::string BossModeUI::BossName(int bossIndex) {
  if (bossIndex >= kTranslatedBosses) return std::string(kBossNames[bossIndex]);
  return Global::Instance->currentLanguage.Text(fmt::format("boss{}_name", bossIndex + 1));
}

std::array<std::string, kBossCount> BossModeUI::NamesIn(const LanguageKey& language) {
  std::array<std::string, kBossCount> names;
  for (int boss = 0; boss < kBossCount; ++boss) {
    // The four translated names repeat: index 5 gives 5 % 4 + 1 = 2, so boss2_name.
    names[boss] = language.Text(fmt::format("boss{}_name", boss % kTranslatedBosses + 1));
  }
  return names;
}

void BossModeUI::Start() {
  // The choices are reset at once. Reset after the pause, they would undo one that the player had
  // made meanwhile, here or on the level popup, and the battle would not be the one shown.
  Global::Instance->Mode = GameMode::Easy;
  BossSelected = 1;
  BossMode = 0;
  RunTimed(OpenReachedBosses());
}

Routine BossModeUI::OpenReachedBosses() {
  constexpr float kPause = 0.5f;
  co_await Seconds(kPause);
  for (int boss = 0; boss < kBossCount; ++boss) {
    // The comparison is strict, because the boss's level must be passed and not just reached.
    if (Progress().CurrentLevel > LevelOfBoss(boss)) Progress().BossStar[boss][0] = 1;
  }
  DataController::Instance->SaveLocalGameData();
  // A boss that is shown may have just opened.
  if (content->object->ActiveSelf()) SetUp(BossSelected - 1);
}

void BossModeUI::Show(std::function<void()> onComplete) {
  // The boss and the names are set before OnButtonMode, whose SetUp reads both.
  BossSelected = 1;
  bossNames = NamesIn(Global::Instance->currentLanguage);
  OnButtonMode(0);
  ShowPrice();
  BaseScreenUI::Show(std::move(onComplete));
}

void BossModeUI::ShowPrice() {
  const int freePlays = Progress().NumberFreeBossMode;
  btnGo->object->GetInChildren<Text>()->text =
      freePlays > 0 ? fmt::format("Go({})", freePlays) : fmt::format("Go({} Gem)", Price());
}

void BossModeUI::OnButtonMode(int index) {
  PlaySound(&UISfxController::Sfx_Button);
  BossMode = index;
  Global::Instance->Mode = static_cast<GameMode>(index);
  SetUp(BossSelected - 1);
}

void BossModeUI::Page(int step) {
  PlaySound(&UISfxController::Sfx_Button);
  // The first and last boss are the ends, with no wrapping round. lsBoss must not be empty, as
  // clamp needs its upper bound to be at least the lower.
  BossSelected = std::clamp(BossSelected + step, 1, static_cast<int>(lsBoss.size()));
  SetUp(BossSelected - 1);
}

void BossModeUI::SetUp(int bossIndex) {
  btnPre->SetActive(bossIndex > 0);
  btnNext->SetActive(bossIndex + 1 < std::ssize(lsBoss));
  bossName->text = bossNames[bossIndex];
  for (int i = 0; i < std::ssize(lsBoss); ++i) lsBoss[i]->SetActive(i == bossIndex);

  ShowLock(bossIndex);
  difficulties.Show(BossMode, {IsOpen(bossIndex, 0), IsOpen(bossIndex, 1), IsOpen(bossIndex, 2)});
  ShowRewards(lsReward,
              LevelDataController::Instance->lsBossConfig[bossIndex].lsBossConfig[BossMode].Reward);
  // This agrees with bossIndex, as every caller passes BossSelected - 1.
  Global::Instance->BossNumber = BossSelected;
}

void BossModeUI::ShowLock(int bossIndex) {
  const bool open = IsOpen(bossIndex);
  lsBoss[bossIndex]->GetInChildren<Renderer>()->color = open ? kWhite : kBlack;
  ShowClaimButton(*btnGo, open);
  BossCover->SetActive(!open);
  BossCover->GetInChildren<Text>()->text =
      fmt::format("Pass level {} in Campain Mode ", LevelOfBoss(bossIndex));
}

void BossModeUI::PlayAnimationBoss7() {
  constexpr int kSeventh = 6;
  // A figure without a skeleton is left alone, but the list must hold at least seven bosses.
  if (auto* figure = lsBoss[kSeventh]->GetInChildren<Skeleton>()) figure->Play("boss_mode2", true);
}

void BossModeUI::OnButtonGo() {
  if (!IsOpen(BossSelected - 1)) return;
  PlaySound(&UISfxController::Sfx_Button);
  if (Progress().NumberFreeBossMode > 0) return StartBattle();

  MessagePopup& message = *MessagePopup::instance;
  message.ShowPage();
  // Having exactly the price is enough.
  if (DataController::Instance->Player.TotalDiamond < Price()) {
    return message.ShowUp("Your gems are not enough !!!", false, true);
  }
  message.ShowUp(fmt::format("Do you want play this mode with {} Gem ?", Price()), true, false);
  message.SetOnButtonYes(*this, &BossModeUI::BuyPlay);
}

void BossModeUI::BuyPlay() {
  // A second press must not pay again.
  if (World::Get().IsLoading()) return;
  // Nothing was taken while the question was open; the gems go only here, after the player's yes.
  AddClamped(DataController::Instance->Player.TotalDiamond, -Price());
  DataController::SetInfoUser();
  StartBattle();
  MessagePopup::instance->Hide();
}

}  // namespace ember
