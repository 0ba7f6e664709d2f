/*
 * Sends one analytics event for a way out of a battle, filled from the global level data and the
 * battle's tally at the moment of the call. The tally is read through GameController, so the call
 * has to come before the battle is left, as the page server's buttons do.
 */
#include "screens/results/level_finish.h"

#include "battle/game_controller.h"
#include "data/state/global.h"
#include "services/analytics/analytics.h"

namespace ember {

void ReportLevelFinish(FinishAction action) {
  const Global& global = *Global::Instance;
  const bool isEasyCampaign = global.Type == GameType::Campaign && global.Mode == GameMode::Easy;
  if (!isEasyCampaign && action != FinishAction::Replay && action != FinishAction::Quit) return;

  // Rests on the order of the enum: actions 1 to 4 follow a win, 5 to 9 do not. HomeAfterWin sends
  // 3 with state 1, HomeWithoutWin 7 with state 0.
  const bool followsWin = action <= FinishAction::NextLevel;
  const GameSet& tally = GameController::Instance->Game;
  Analytics().LogEvent("level_finish_state",
                       {{"level_finished", global.Level()},
                        {"time_level_play_value", static_cast<int>(tally.Time)},
                        {"level_state_value", followsWin ? 1 : 0},
                        {"level_character_name", global.ShipName},
                        {"level_finish_state_user_do", static_cast<int>(action)},
                        {"level_finish_state_score", tally.Score},
                        {"level_finish_state_stars", tally.Star},
                        {"level_finish_state_percent_blood", tally.Percent_blood}});
}

}  // namespace ember
