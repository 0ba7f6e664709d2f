// The page server's back key, and its controls of the battle.
#include <algorithm>

#include "battle/field/ui_controller.h"
#include "battle/game_controller.h"
#include "data/state/global.h"
#include "data/state/notifications.h"
#include "economy/reveal/comon_reward.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "screens/boot/loading_scene.h"
#include "screens/dialogs/simple_popup.h"
#include "screens/hud/game_ui.h"
#include "screens/pages/page_names.h"
#include "screens/pages/ui_server.h"
#include "screens/results/level_finish.h"
#include "screens/results/rate_me_popup.h"
#include "screens/results/result_multi_ui.h"

namespace ember {
namespace {

// In the menu, the back key does no more on these pages than turn back to the one before.
constexpr std::string_view kMenuPagesThatStepBack[] = {
    kQuitPage, kSelectLevelPage, kMessagePage, kOnlineRewardPage, kSettingPage,   kDailyRewardPage,
    kRatePage, kLanguagePage,    kLoginPage,   kLeaderboardPage,  kCreateRoomPage};
// Their dialogs have something to end first.
constexpr std::string_view kMenuPagesThatHide[] = {kGachaPage, kArenaSearchPage, kRoomWaitingPage};

void SetPaused(bool paused) {
  Time::SetScale(paused ? 0 : 1);
  Global::Instance->isPause = paused;
}

// Frees the clock before the state returns to IsPlaying. It undoes both halves of OnPauseButton,
// but not its page, which the caller has to turn back.
void ResumeBattle() {
  SetPaused(false);
  GameController::Instance->SetState(GameState::IsPlaying);
}

}  // namespace

void UIServer::Update() {
  if (Input::Get().Pressed(Key::Escape)) BackBtn();
}

// Offers the key to one taker after another: an open reveal first, then the menu or the battle,
// picked by scene name. While a page is still animating or a scene is loading the key is dropped,
// so no page is turned halfway through a change.
void UIServer::BackBtn() {
  World& world = World::Get();
  if (CPanel::uiAnimation > 0 || world.IsLoading()) return;
  // A reveal that returns false from OnBack lets the key through to the page.
  if (auto* reveal = world.FindComponent<ComonReward>(); reveal && reveal->OnBack()) return;
  if (world.SceneName() == "MainScene" && !Global::Instance->IsClosedApp) BackInMenu();
  if (world.SceneName() == "Game") BackInBattle();
}

// Goes by the current page alone. A page that no branch names leaves the key without effect, so a
// new menu page needs an entry here or in one of the two lists.
void UIServer::BackInMenu() {
  if (currentPage == kDefaultPage) {
    ShowPage(kQuitPage);
  } else if (std::ranges::count(kMenuPagesThatStepBack, currentPage) > 0) {
    PreviousPage();
  } else if (std::ranges::count(kMenuPagesThatHide, currentPage) > 0) {
    CurrentDialog<SimplePopup>().Hide();
  } else if (currentPage == kUpgradePage) {
    // This page and the next two are closed by a notification, so the key takes the route of
    // whatever observes it and does not turn the page itself.
    kOnCloseButton.Post();
  } else if (currentPage == kEvolutionPage) {
    kHide.Post();
  } else if (currentPage == kUpgradeShipPage) {
    kOnButtonOk.Post();
  }
}

// Unlike in the menu, no page ignores the key here: whatever the branches do not name, the bare
// battle included, falls through to the last one, which pauses and asks the HUD to quit.
void UIServer::BackInBattle() {
  if (currentPage == kOfferPage) {
    // Over the result it is the double-gold offer, and otherwise the revive offer.
    if (prevPage != kResultPage) {
      kCloseMessage.Post();
    } else {
      // Turning the page is enough to end the offer. DoubleGoldOffer's countdown sees that
      // kOfferPage is no longer current and goes to Stage::Over, with no decline reported.
      PreviousPage();
    }
  } else if (currentPage == kQuitPage) {
    OnCloseQuit();
  } else if (currentPage == kResultPage) {
    // Uses the button's own handler, so the loading check, the release of the pause and the report
    // apply to the key as well.
    OnHomeButton();
  } else if (currentPage == kSettingPage) {
    OnResumeButton();
  } else if (currentPage == kRatePage) {
    // Leaves without an answer, so nothing is reported or counted, yet the battle stops waiting
    // for the prompt.
    CurrentDialog<RateMePopup>().Dismiss();
  } else if (currentPage == ResultMultiUI::kPage) {
    // Same as pressing OK: the duel's data is saved and the menu loads.
    CurrentDialog<ResultMultiUI>().ClickOK();
  } else {
    SetPaused(true);
    GameController::Instance->gameUI->OnButtonQuit(false);
  }
}

void UIServer::OnPauseButton() {
  SetPaused(true);
  GameController::Instance->SetState(GameState::IsPause);
  ShowPage(kSettingPage);
}

// Resumes whatever page comes up, whereas OnCloseQuit resumes only over the default page or the
// boss warning.
void UIServer::OnResumeButton() {
  PreviousPage();
  ResumeBattle();
}

void UIServer::OnCloseQuit() {
  PreviousPage();
  // The boss warning has no control of its own that could resume the battle.
  if (currentPage == kDefaultPage || currentPage == kBossPage) ResumeBattle();
}

void UIServer::OnButtonInGameQuit() {
  ReportLevelFinish(FinishAction::Quit);
  ShowPage(kQuitPage);
}

void UIServer::OnHomeButton() {
  // Checked before anything else, so a press during loading changes neither the clock nor the
  // scene and sends no report.
  if (World::Get().IsLoading()) return;
  SetPaused(false);
  if (Global::Instance->Test) return World::Get().LoadScene("MapEditor");
  if (Global::Instance->isEditorMode) return UIController::Instance->OnBackToWaveEditor();
  // The same button reports 3 after a win and 7 otherwise, and the state is read while the
  // battle's controller is still there.
  const bool won = GameController::Instance->State() == GameState::Win;
  ReportLevelFinish(won ? FinishAction::HomeAfterWin : FinishAction::HomeWithoutWin);
  LoadingScene::Instance->ChangeScene("MainScene");
}

void UIServer::OnReplayButton() {
  if (World::Get().IsLoading()) return;
  SetPaused(false);
  ReportLevelFinish(FinishAction::Replay);
  LoadingScene::Instance->ChangeScene("Game");
}

}  // namespace ember
