// The page server's controls of the battle: pause, resume, quit, home and replay.
#include "battle/field/ui_controller.h"
#include "battle/game_controller.h"
#include "data/state/global.h"
#include "engine/core/world.h"
#include "screens/boot/loading_scene.h"
#include "screens/boot/scene_names.h"
#include "screens/hud/game_ui.h"
#include "screens/pages/page_names.h"
#include "screens/pages/ui_server.h"
#include "screens/results/level_finish.h"

namespace ember {
namespace {

// Sets the clock and the flag together, so that code reading either one sees the same answer.
// Resuming sets the scale to 1 outright, so a slower or faster scale from before the pause is not
// brought back.
void SetPaused(bool paused) {
  Time::SetScale(paused ? 0 : 1);
  Global::Instance->isPause = paused;
}

// Does not turn the page. Its callers do that first, and OnCloseQuit decides from the page it
// lands on whether to call this at all.
void ResumeBattle() {
  SetPaused(false);
  GameController::Instance->SetState(GameState::IsPlaying);
}

}  // namespace

void UIServer::OnPauseButton() {
  SetPaused(true);
  GameController::Instance->SetState(GameState::IsPause);
  ShowPage(kSettingPage);
}

void UIServer::OnResumeButton() {
  PreviousPage();
  ResumeBattle();
}

void UIServer::OnCloseQuit() {
  // Has to come before the test, which reads the page now uncovered. When quit was opened over the
  // settings page, the player lands there again and the battle stays paused.
  PreviousPage();
  // The boss warning has no control of its own that could resume the battle.
  if (currentPage == kDefaultPage || currentPage == kBossPage) ResumeBattle();
}

void UIServer::OnButtonInGameQuit() {
  ReportLevelFinish(FinishAction::Quit);
  ShowPage(kQuitPage);
}

void UIServer::PauseAndAskToQuit() {
  SetPaused(true);
  GameController::Instance->gameUI->OnButtonQuit(false);
}

void UIServer::OnHomeButton() {
  if (World::Get().IsLoading()) return;
  // The time scale and the flag are global, so leaving a paused battle without this could carry
  // the pause into the next scene.
  SetPaused(false);
  // The test and editor ways out return before the report, so neither sends a finished level.
  if (Global::Instance->Test) return World::Get().LoadScene(kMapEditorScene);
  if (Global::Instance->isEditorMode) return UIController::Instance->OnBackToWaveEditor();
  const bool won = GameController::Instance->State() == GameState::Win;
  ReportLevelFinish(won ? FinishAction::HomeAfterWin : FinishAction::HomeWithoutWin);
  LoadingScene::Instance->ChangeScene(kMainScene);
}

void UIServer::OnReplayButton() {
  if (World::Get().IsLoading()) return;
  SetPaused(false);
  ReportLevelFinish(FinishAction::Replay);
  LoadingScene::Instance->ChangeScene(kBattleScene);
}

}  // namespace ember
