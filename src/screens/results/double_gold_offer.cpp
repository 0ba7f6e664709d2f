#include "screens/results/double_gold_offer.h"

#include "battle/game_controller.h"
#include "data/saves/quest_counters.h"
#include "data/shared/common.h"
#include "data/state/game_adverts.h"
#include "data/state/global.h"
#include "screens/hud/game_ui.h"
#include "screens/pages/page_names.h"
#include "screens/pages/ui_server.h"
#include "screens/results/level_finish.h"

namespace ember {
namespace {

constexpr std::string_view kQuestion = "Do you want to double gold ?";

GameUI& Hud() { return *GameController::Instance->gameUI; }

}  // namespace

Routine DoubleGoldOffer::Make(int battleGold) {
  gold_ = battleGold;
  paid_ = false;
  stage_ = Stage::Asking;
  // An earlier battle may have been left while it waited for its video.
  Global::Instance->isWatchAdsForGold = false;

  // The question goes over the result, which stays in view beneath it.
  UIServer::main->ShowCurrentPage(kOfferPage);
  SimplePopup& question = *Hud().messPopup;
  question.ShowUp(std::string(kQuestion), true, false);
  question.SetOnButtonYes(owner_, [this] { AcceptDoubleGold(); });
  question.SetOnButtonNo(owner_, [this] { DeclineDoubleGold(); });
  co_await TimeRelife();
  co_await WaitForVideo();
  stage_ = Stage::Over;
  if (paid_) Common::Reward({.id = RewardKind::Gold, .number = gold_}, true);
}

Routine DoubleGoldOffer::TimeRelife() {
  for (float left = GameUI::kOfferTime; stage_ == Stage::Asking; left -= Time::Delta()) {
    // The back key only turns the page, which counts as letting the time run out.
    if (UIServer::main->currentPage != kOfferPage) {
      stage_ = Stage::Over;
      break;
    }
    if (left < 0) {
      Time::SetScale(1);
      CloseQuestion(Stage::Over);
      break;
    }
    Hud().txtTimeRelife->text = std::to_string(static_cast<int>(left));
    co_await NextFrame();
  }
}

// The advert manager clears the first flag when the video closes, and sets the second to 2 first
// when it paid. Those flags are read here alone, and the second is put back at once. With no video
// asked for there is nothing to wait for, though a payment left over from a battle that was
// abandoned while its video played is still honoured.
Routine DoubleGoldOffer::WaitForVideo() {
  Global& global = *Global::Instance;
  while (global.isWatchAdsForGold) co_await NextFrame();
  paid_ = std::exchange(global.isDoubleGold, 1) == 2;
}

void DoubleGoldOffer::AcceptDoubleGold() {
  Global& global = *Global::Instance;
  global.adType = AdsTypes::DoubleGold;
  global.isWatchAdsForGold = true;
  CloseQuestion(Stage::Watching);
  QuestCounters::CheckMission(QuestEvent::VideoRequested, 1);
  GameAdverts::Get().ShowRewardVideo();
  ReportLevelFinish(FinishAction::AcceptDoubleGold);
}

void DoubleGoldOffer::DeclineDoubleGold() {
  CloseQuestion(Stage::Over);
  ReportLevelFinish(FinishAction::DeclineDoubleGold);
}

void DoubleGoldOffer::CloseQuestion(Stage next) {
  stage_ = next;
  Hud().messPopup->Hide();
}

}  // namespace ember
