#include "screens/pages/back_key.h"

#include <algorithm>
#include <span>

#include "screens/boot/scene_names.h"
#include "screens/pages/page_names.h"
#include "screens/pages/ui_server.h"

namespace ember {
namespace {

struct Route {
  std::string_view page;
  BackAction action;
};

constexpr Route kMenuRoutes[] = {
    {UIServer::kDefaultPage, BackAction::AskToQuit},
    {kQuitPage, BackAction::StepBack},
    {kSelectLevelPage, BackAction::StepBack},
    {kMessagePage, BackAction::StepBack},
    {kOnlineRewardPage, BackAction::StepBack},
    {kSettingPage, BackAction::StepBack},
    {kDailyRewardPage, BackAction::StepBack},
    {kRatePage, BackAction::StepBack},
    {kLanguagePage, BackAction::StepBack},
    {kLoginPage, BackAction::StepBack},
    {kLeaderboardPage, BackAction::StepBack},
    {kCreateRoomPage, BackAction::StepBack},
    {kGachaPage, BackAction::HideDialog},
    {kArenaSearchPage, BackAction::HideDialog},
    {kRoomWaitingPage, BackAction::HideDialog},
    {kUpgradePage, BackAction::CloseUpgrade},
    {kEvolutionPage, BackAction::CloseEvolution},
    {kUpgradeShipPage, BackAction::ConfirmEvolution},
};

// Any page that is not here, "default" included, pauses the battle and asks to leave it; once the
// battle is decided, it goes back a page.
constexpr Route kBattleRoutes[] = {
    {kQuitPage, BackAction::CloseQuit},        {kResultPage, BackAction::GoHome},
    {kSettingPage, BackAction::Resume},        {kRatePage, BackAction::DismissRating},
    {kResultMultiPage, BackAction::LeaveDuel},
};

BackAction Find(std::span<const Route> routes, std::string_view page, BackAction otherwise) {
  const auto route = std::ranges::find(routes, page, &Route::page);
  return route == routes.end() ? otherwise : route->action;
}

}  // namespace

BackAction RouteBackKey(const BackKeyPlace& place) {
  if (place.scene == kMainScene) return Find(kMenuRoutes, place.page, BackAction::Nothing);
  if (place.scene != kBattleScene) return BackAction::Nothing;
  if (place.page == kOfferPage) {
    // Stepping back from the double-gold question counts as letting its time run out.
    return place.isDoubleGoldOffered ? BackAction::StepBack : BackAction::DeclineRevive;
  }
  if (!place.isDecided) return Find(kBattleRoutes, place.page, BackAction::PauseAndAskToQuit);
  // A notice over the result may hold up the result until it is answered.
  if (place.page == kMessagePage) return BackAction::AnswerMessage;
  return Find(kBattleRoutes, place.page, BackAction::StepBack);
}

}  // namespace ember
