// The analytics event "level_finish_state", which every way out of a battle reports.
#pragma once

namespace ember {

// What the player did. The numbers are the ones that are sent.
enum class FinishAction {
  AcceptDoubleGold = 1,
  DeclineDoubleGold,
  HomeAfterWin,
  NextLevel,
  AcceptRevive,
  DeclineRevive,
  HomeWithoutWin,
  Replay,
  Quit,
};

// Call it unconditionally: it knows each action's level state, and that all but Replay and Quit
// are reported only in the campaign on Easy.
void ReportLevelFinish(FinishAction action);

}  // namespace ember
