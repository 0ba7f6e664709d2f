#include "screens/pages/back_key.h"

#include <gtest/gtest.h>

#include "screens/pages/page_names.h"
#include "screens/pages/ui_server.h"

namespace ember {
namespace {

TEST(BackKeyRoute, FollowsTheSceneAndThePage) {
  struct Case {
    BackKeyPlace place;
    BackAction action;
  };
  const Case cases[] = {
      {{"MainScene", UIServer::kDefaultPage}, BackAction::AskToQuit},
      {{"MainScene", kQuitPage}, BackAction::StepBack},
      {{"MainScene", kGachaPage}, BackAction::HideDialog},
      {{"MainScene", kUpgradeShipPage}, BackAction::ConfirmEvolution},
      // A page that the menu has no route for is left open.
      {{"MainScene", kLevelInfoPage}, BackAction::Nothing},
      {{"Game", kQuitPage}, BackAction::CloseQuit},
      {{"Game", kResultPage}, BackAction::GoHome},
      {{"Game", kResultMultiPage}, BackAction::LeaveDuel},
      // Anything else in a battle, the boss warning and "default" among them, asks to leave.
      {{"Game", UIServer::kDefaultPage}, BackAction::PauseAndAskToQuit},
      {{"Game", kBossPage}, BackAction::PauseAndAskToQuit},
      {{"Game", kOfferPage}, BackAction::DeclineRevive},
      {{"Game", kOfferPage, true}, BackAction::StepBack},
      // Once the battle is decided, there is nothing to pause: the key goes back a page.
      {{"Game", UIServer::kDefaultPage, false, true}, BackAction::StepBack},
      {{"Game", kBossPage, false, true}, BackAction::StepBack},
      {{"Game", kMessagePage, false, true}, BackAction::AnswerMessage},
      {{"Game", kMessagePage}, BackAction::PauseAndAskToQuit},
      {{"Game", kResultPage, false, true}, BackAction::GoHome},
      {{"Game", kOfferPage, true, true}, BackAction::StepBack},
      // Only the offer page asks which offer it holds.
      {{"Game", kResultPage, true}, BackAction::GoHome},
      {{"MapEditor", UIServer::kDefaultPage}, BackAction::Nothing},
      {{"Game1", kQuitPage}, BackAction::Nothing},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.place.scene << " " << each.place.page << " "
                                    << each.place.isDoubleGoldOffered << each.place.isDecided);
    EXPECT_EQ(RouteBackKey(each.place), each.action);
  }
}

}  // namespace
}  // namespace ember
