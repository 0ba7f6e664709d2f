#include "screens/results/result_ui.h"

#include "battle/game_controller.h"
#include "battle/level_prizes.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "data/tables/level_data_controller.h"
#include "economy/quest_counters.h"
#include "economy/reveal/comon_reward.h"
#include "economy/reveal/reward_item.h"
#include "engine/motion/tween.h"
#include "online/adverts/ad_manager.h"
#include "screens/hud/game_ui.h"
#include "screens/modes/endless_ui_mode.h"
#include "screens/pages/page_names.h"
#include "screens/pages/ui_server.h"
#include "screens/results/level_finish.h"
#include "screens/results/rate_me_popup.h"

namespace ember {
namespace {

constexpr float kStarsDelay = 1;
constexpr float kStarFallTime = 0.25f;
constexpr float kStarFallScale = 2.6f;
constexpr float kScoreDelay = 0.4f;
constexpr float kScoreTime = 0.4f;
constexpr float kBossPause = 1;
constexpr float kWinPause = 2.5f;

constexpr size_t kGoldSlot = 0;
constexpr size_t kDronePiecesSlot = 1;

GameController& Battle() { return *GameController::Instance; }

Text& TextOf(Object& view) { return *view.GetInChildren<Text>(); }

LevelPrizes Prizes() {
  return {Global::Instance->Level(), Global::Instance->Mode, Battle().isReplay};
}

void OpenNextLevel() {
  int& highest = DataController::Instance->Data.CurrentLevel;
  if (Global::Instance->Level() != highest) return;
  ++highest;
  DataController::Instance->SaveLocalGameData();
}

}  // namespace

void ResultUI::SetUp(GameState outcome, int tally, int battleGold) {
  const GameType type = Global::Instance->Type;
  const bool won = outcome == GameState::Win;
  if (won && type == GameType::Campaign) OpenNextLevel();
  state = outcome;
  gold = battleGold;
  // The figure on which the HUD came to rest.
  score = tally > 0 ? tally - GameUI::kKillScore : tally;
  for (Object* button : {btnNext, btnReplay, Home}) button->SetActive(false);
  if (type == GameType::Endless) return ShowEndlessSummary();

  lsStar = Battle().MissionsMet();
  PlaySound(won ? &UISfxController::Sfx_Win : &UISfxController::Sfx_Lose);
  (won ? winSprite : loseSprite)->SetActive(true);
  if (type == GameType::Campaign) RunTimed(ShowStar());
}

void ResultUI::ShowUp(const std::string& content, bool isYesNo, bool /*isStatus*/) {
  SimplePopup::ShowUp(content, isYesNo, false);
  if (Global::Instance->Type == GameType::Endless) return;
  Battle().isClaim = false;
  RunTimed(CoEndGame());
}

void ResultUI::ShowEndlessSummary() {
  const GameController& battle = Battle();
  winSprite->SetActive(true);
  TextOf(*winSprite).text = "Reward";
  EndLessUIMode::CheckMission(Global::Instance->EndlessMode * 2 + 1, battle.waveTotalInEndless);

  const std::array<std::string, kMissions> summary = {
      fmt::format("Best score : {} wave", battle.waveTotalInEndless),
      fmt::format("Destroyed enemies : {}", battle.EnemyPlayerKill),
      fmt::format("Gold received : {}", battle.Game.Gold)};
  for (size_t row = 0; row < kMissions; ++row)
    TextOf(*lsMissionImg[row]->object).text = summary[row];
  contentStar->SetActive(false);
  RunTimed(ShowStar());
  rewardPanel->sprite = rewardSpriteWin;
  ShowButtons({.replay = true});
}

// The stars and the score.

Routine ResultUI::ShowStar() {
  co_await Seconds(kStarsDelay);
  if (Global::Instance->Type != GameType::Endless) {
    for (size_t mission = 0; mission < kMissions; ++mission) ShowMission(mission);
    RunTimed(LandStars());
  }
  TweenValue(*txtScore, 0, score, kScoreTime, [this](int value) {
    txtScore->text = fmt::format("Score: {}", value);
  }).Delay(kScoreDelay);
}

void ResultUI::ShowMission(size_t mission) {
  const bool earned = lsStar[mission];
  lsMissionStar[mission]->sprite = earned ? StarOn : starOff;
  Image& bar = *lsMissionImg[mission];
  bar.sprite = earned ? barOn : barOff;
  TextOf(*bar.object).color = earned ? kWhite : kBlack;
}

// The earned stars drop in one by one, whenever nothing covers them. Nothing waits for this.
Routine ResultUI::LandStars() {
  for (size_t mission = 0; mission < kMissions; ++mission) {
    if (lsStar[mission]) lsMissionStar[mission]->object->SetLocalScale(0);
  }
  for (size_t mission = 0; mission < kMissions; ++mission) {
    Object& star = *lsMissionStar[mission]->object;
    if (!lsStar[mission]) continue;
    while (IsRevealOpen() || UIServer::main->currentPage != kPage) co_await NextFrame();
    star.SetLocalScale(kStarFallScale);
    co_await TweenScale(star, 1, kStarFallTime).Ease(Ease::InCubic).Finished();
    onStarLanded(mission);
  }
}

bool ResultUI::IsRevealOpen() const { return reveal->bodyObject->ActiveSelf(); }

// The rewards.

Routine ResultUI::CoEndGame() {
  // Taken at once, so that a prompt of this battle never counts for the next.
  const bool afterRating = std::exchange(RateMePopup::rateshow, false);
  const Global& global = *Global::Instance;
  const bool isBoss = global.Type == GameType::Boss;
  const bool isCampaign = global.Type == GameType::Campaign;
  if (state != GameState::Win) {
    rewardPanel->sprite = rewardSpriteLose;
    ShowButtons({.replay = !isBoss});
    co_return;
  }

  if (isCampaign) ShowCampaignRewards();
  if (isBoss) {
    ShowRewardList(0);
    ShowButtons({});
  }
  co_await Seconds(isBoss ? kBossPause : kWinPause);
  if (isCampaign && global.isReward_by_diamond && DataController::isConnect) {
    co_await OfferDoubleGold(afterRating);
  }
  rewardPanel->sprite = rewardSpriteWin;
  ShowButtons({.next = isCampaign && global.Level() != global.MAX_LEVEL});
}

void ResultUI::ShowCampaignRewards() {
  ShowSlot(kGoldSlot, "Gold", gold);
  ShowSlot(kDronePiecesSlot, "drone pieces", Prizes().DronePieces());
  ShowRewardList(kDronePiecesSlot + 1);
}

void ResultUI::ShowRewardList(size_t firstSlot) {
  size_t slot = firstSlot;
  for (const RewardInfo& reward : GameController::RewardList()) GetReward(reward, slot++);
}

void ResultUI::GetReward(const RewardInfo& reward, size_t index) {
  const GameController& battle = Battle();
  if (index >= rewardItems.size()) return;
  if (battle.isReplay) return rewardItems[index]->object->SetActive(false);

  if (reward.id == RewardKind::Gems) {
    ShowSlot(index, "Gem", reward.number);
  } else if (reward.id == RewardKind::ShipPieces) {
    Log("{}", reward.name);
    const bool isScaled = Global::Instance->Type == GameType::Campaign;
    ShowSlot(index, reward.name, isScaled ? Prizes().ShipPieces(reward.number) : reward.number);
  } else if (reward.id == RewardKind::Equipment) {
    const EquipData& piece = battle.equipReward;
    // An entry grants one piece, whatever its number and the difficulty.
    ShowSlot(index, fmt::format("{}_{}", battle.equipIndex == 0 ? 'w' : 'a', piece.id), 1);
    Image& frame = *rewardItems[index]->Manhghep;
    Common::SetIconImageReward(frame, fmt::format("Class_{}", piece.classEquip), false);
    frame.object->SetActive(true);
  }
}

void ResultUI::ShowSlot(size_t index, const std::string& icon, int amount) {
  RewardItem& slot = *rewardItems[index];
  Common::SetIconImageReward(*slot.icon, icon, false);
  slot.numberTxt->text = std::to_string(amount);
  slot.object->SetActive(true);
  rewardRow->SetActive(true);
}

void ResultUI::ShowButtons(WaysOn ways) {
  btnNext->SetActive(ways.next);
  btnReplay->SetActive(ways.replay);
  Home->SetActive(true);
}

// Double gold.

Routine ResultUI::OfferDoubleGold(bool afterRating) {
  // After a rating prompt the offer comes at once. Otherwise it waits for the rewards to be
  // claimed, though the flag alone would never come if they were claimed before this page opened.
  while (!afterRating && !Battle().isClaim && IsRevealOpen()) co_await NextFrame();

  Global& global = *Global::Instance;
  SimplePopup& question = *Battle().gameUI->messPopup;
  isDoubleGoldOn = true;
  global.isWatchAdsForGold = false;  // An earlier battle may have been left while it waited.
  UIServer::main->ShowCurrentPage(kOfferPage);
  question.ShowUp("Do you want to double gold ?", true, false);
  question.SetOnButtonYes(*this, &ResultUI::AcceptDoubleGold);
  question.SetOnButtonNo(*this, &ResultUI::DeclineDoubleGold);
  co_await TimeRelife();
  while (global.isWatchAdsForGold) co_await NextFrame();

  if (std::exchange(global.isDoubleGold, 1) != 2) co_return;
  Common::Reward({.id = RewardKind::Gold, .number = gold}, true);
  gold *= 2;
  ShowSlot(kGoldSlot, "Gold", gold);
}

Routine ResultUI::TimeRelife() {
  for (float left = GameUI::kOfferTime; isDoubleGoldOn; left -= Time::Delta()) {
    // The back key only turns the page, which counts as letting the time run out.
    if (UIServer::main->currentPage != kOfferPage) break;
    if (left < 0) {
      Time::SetScale(1);
      CloseOffer();
      break;
    }
    Battle().gameUI->txtTimeRelife->text = std::to_string(static_cast<int>(left));
    co_await NextFrame();
  }
}

void ResultUI::AcceptDoubleGold() {
  Global& global = *Global::Instance;
  global.adType = AdsTypes::DoubleGold;
  global.isWatchAdsForGold = true;
  CloseOffer();
  QuestCounters::CheckMission(QuestEvent::VideoRequested, 1);
  AdManager::Instance->ShowRewardVideo();
  ReportLevelFinish(FinishAction::AcceptDoubleGold);
}

void ResultUI::DeclineDoubleGold() {
  CloseOffer();
  ReportLevelFinish(FinishAction::DeclineDoubleGold);
}

void ResultUI::CloseOffer() {
  isDoubleGoldOn = false;
  Battle().gameUI->messPopup->Hide();
}

}  // namespace ember
