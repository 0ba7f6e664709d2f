// Where the back key leads, by scene and page. The routes are tables; the page server carries out
// what they name (ui_server_back_key.cpp).
#pragma once

#include <string_view>

namespace ember {

enum class BackAction {
  Nothing,
  // The main menu.
  AskToQuit,     // Opens the quit dialog.
  StepBack,      // Goes back one page.
  HideDialog,    // The page's dialog has something to end before it closes.
  CloseUpgrade,  // The hangar's popup commits its open panel as it closes.
  CloseEvolution,
  ConfirmEvolution,  // The evolution is confirmed, and its page closed.
  // The battle.
  DeclineRevive,
  CloseQuit,
  GoHome,
  Resume,
  DismissRating,
  LeaveDuel,
  PauseAndAskToQuit,
  // The message dialog's own answer, its OK or close, which also goes back a page.
  AnswerMessage,
};

struct BackKeyPlace {
  std::string_view scene;
  std::string_view page;
  // The offer page holds either the revive or, over the result, the double-gold question; only
  // the result knows which.
  bool isDoubleGoldOffered = false;
  // The battle has its result, and nothing is left to pause or to leave.
  bool isDecided = false;
};

BackAction RouteBackKey(const BackKeyPlace& place);

}  // namespace ember
