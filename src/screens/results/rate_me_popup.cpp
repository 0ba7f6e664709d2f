/*
 * Runs the rating prompt, which opens when kShowRate is posted. Each answer is reported, the
 * dialog hides, and a battle held back by isRate is let go; only an answer given in a battle moves
 * the count of prompts, and only Rate marks the rating as done.
 */
#include "screens/results/rate_me_popup.h"

#include "battle/game_controller.h"
#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "data/state/notifications.h"
#include "data/state/setting_keys.h"
#include "data/tables/languages.h"
#include "engine/host/device.h"
#include "services/analytics/analytics.h"

namespace ember {
namespace {

constexpr std::string_view kStorePageSetting = "store_page_url";
constexpr std::string_view kDefaultStorePage = "https://store.example/apps/emberwake";

int HighestLevel() { return DataController::Instance->Data.CurrentLevel; }

// The prompt also opens from the menu, so both the flag and the controller are checked before the
// controller is touched.
void LetBattleGoOn() {
  if (Global::Instance->IsInGame && GameController::Instance) {
    GameController::Instance->isRate = false;
  }
}

}  // namespace

void RateMePopup::Awake() { kShowRate.Observe(*this, &RateMePopup::ShowRate); }

void RateMePopup::ShowRate() { ShowUp(Languages::Instance->key.key_rate, true, false); }

// Notes where the prompt was opened, for the report that follows. In a battle it also raises
// rateshow, which the result page later takes to bring its gold offer forward.
void RateMePopup::ShowUp(const std::string& content, bool isYesNo, bool isStatus) {
  SimplePopup::ShowUp(content, isYesNo, isStatus);
  const bool isInGame = Global::Instance->IsInGame;
  level = isInGame ? HighestLevel() : 0;
  if (isInGame) rateshow = true;
}

// The done mark is set twice: in Global for this run, and in the settings for later ones.
void RateMePopup::RateGame() {
  Report(Answer::Rate);
  Hide();
  OpenWebPage(Engine::Get().Settings().GetString(kStorePageSetting, kDefaultStorePage));
  Global::Instance->IsDoneRating = true;
  setting::kIsDoneRating.Set(true);
  LetBattleGoOn();
}

void RateMePopup::Later() { Postpone(Answer::Later, 1); }

void RateMePopup::NoThanks() { Postpone(Answer::NoThanks, 2); }

void RateMePopup::Dismiss() {
  LetBattleGoOn();
  Hide();
}

// Moves the count on in memory and in the settings at once. From 3, Later stores 4 and NoThanks
// stores 5; from the menu the count stays as it is.
void RateMePopup::Postpone(Answer answer, int prompts) {
  Report(answer);
  Global& global = *Global::Instance;
  if (global.IsInGame) setting::kCountOfRating.Set(global.countOfRating += prompts);
  LetBattleGoOn();
  Hide();
}

void RateMePopup::Report(Answer answer) const {
  // The blank that ends the last name is part of it.
  Analytics().LogEvent("rate_dialog_ev", {{"rate_dialog_ev_level", HighestLevel()},
                                          {"rate_dialog_ev_btn_clk", static_cast<int>(answer)},
                                          {"rate_dialog_ev_from_where ", level}});
}

}  // namespace ember
