/*
 * Fills in the result of a duel and leads back to the menu. Setup writes the outcome, gold and
 * cups, ShowUp opens the page, and ClickOK saves and leaves.
 */
#include "screens/results/result_multi_ui.h"

#include "battle/game_controller.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "screens/boot/loading_scene.h"
#include "screens/boot/scene_names.h"
#include "screens/pages/ui_server.h"

namespace ember {

// Any state but Win is shown as a loss.
void ResultMultiUI::Setup(GameState state) {
  const bool won = state == GameState::Win;
  PlaySound(won ? &UISfxController::Sfx_Win : &UISfxController::Sfx_Lose);
  (won ? winSprite : loseSprite)->SetActive(true);

  const GameController& battle = *GameController::Instance;
  // Only what was paid: a lost duel pays no gold, as a lost battle alone pays none.
  numAddGold->text = std::to_string(battle.goldGranted);
  ShowCups(battle.numAddCup, DataController::Instance->Player.NumberCup);
}

// Overwrites both texts and adds nothing up, so it can be called again with corrected figures.
void ResultMultiUI::ShowCups(int added, int held) {
  numAddCup->text = std::to_string(added);
  CurrentCup->text = "Current Cup : " + std::to_string(held);
}

// Whatever flags the caller passes, the dialog gets the same two.
void ResultMultiUI::ShowUp(const std::string& content, bool /*isYesNo*/, bool /*isStatus*/) {
  UIServer::main->ShowPage(kPage);
  SimplePopup::ShowUp(content, false, true);
}

// Saves before the scene changes, and lowers the duel flag, which is global and would otherwise
// stay raised in the menu.
void ResultMultiUI::ClickOK() {
  DataController::Instance->SaveLocal();
  Global::Instance->isMultiPlayer = false;
  LoadingScene::Instance->ChangeScene(kMainScene);
}

}  // namespace ember
