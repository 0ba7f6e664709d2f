// The page server's back key: the route that back_key.h picks, carried out.
#include "battle/game_controller.h"
#include "data/state/global.h"
#include "data/state/notifications.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "screens/boot/scene_names.h"
#include "screens/dialogs/message_popup.h"
#include "screens/dialogs/simple_popup.h"
#include "screens/pages/page_names.h"
#include "screens/pages/page_overlay.h"
#include "screens/pages/ui_server.h"
#include "screens/results/rate_me_popup.h"
#include "screens/results/result_multi_ui.h"
#include "screens/results/result_ui.h"

namespace ember {
namespace {

// False outside a battle and while there is no result page to ask.
bool IsDoubleGoldOffered() {
  const GameController* battle = GameController::Instance;
  return battle && battle->resultUI && battle->resultUI->IsDoubleGoldOffered();
}

}  // namespace

void UIServer::Update() {
  if (Input::Get().Pressed(Key::Escape)) BackBtn();
}

void UIServer::BackBtn() {
  World& world = World::Get();
  // A press that comes during a panel's clip or while a scene loads is dropped, not kept for
  // later.
  if (CPanel::uiAnimation > 0 || world.IsLoading()) return;
  // An overlay that returns false lets the key go on to the pages.
  if (auto* reveal = world.FindComponent<PageOverlay>(); reveal && reveal->OnBack()) return;
  // The application is closing, and the menu takes no more answers.
  if (world.SceneName() == kMainScene && Global::Instance->IsClosedApp) return;
  const GameController* battle = GameController::Instance;
  // The question about double gold is put only on the offer page. Without a battle, isDecided is
  // false.
  Follow(RouteBackKey({.scene = world.SceneName(),
                       .page = currentPage,
                       .isDoubleGoldOffered = currentPage == kOfferPage && IsDoubleGoldOffered(),
                       .isDecided = battle && battle->IsDecided()}));
}

// Some actions turn the page here; others call the current page's dialog, or post a notification
// and leave the closing to whoever listens.
void UIServer::Follow(BackAction action) {
  switch (action) {
    case BackAction::Nothing:
      return;
    case BackAction::AskToQuit:
      return ShowPage(kQuitPage);
    case BackAction::StepBack:
      return PreviousPage();
    case BackAction::HideDialog:
      return OnCurrentDialog(&SimplePopup::Hide);
    case BackAction::CloseUpgrade:
      return kOnCloseButton.Post();
    case BackAction::CloseEvolution:
      return kHide.Post();
    case BackAction::ConfirmEvolution:
      return kOnButtonOk.Post();
    case BackAction::DeclineRevive:
      return kCloseMessage.Post();
    case BackAction::CloseQuit:
      return OnCloseQuit();
    case BackAction::GoHome:
      return OnHomeButton();
    case BackAction::Resume:
      return OnResumeButton();
    case BackAction::DismissRating:
      return OnCurrentDialog(&RateMePopup::Dismiss);
    case BackAction::LeaveDuel:
      return OnCurrentDialog(&ResultMultiUI::ClickOK);
    case BackAction::PauseAndAskToQuit:
      return PauseAndAskToQuit();
    case BackAction::AnswerMessage:
      return AnswerMessage();
  }
}

// As a tap on whichever of the two it shows, so that its caller hears the answer.
void UIServer::AnswerMessage() {
  if (const MessagePopup* message = MessagePopup::instance) {
    // OK is tried first, so it wins if both buttons are showing. The first one found ends the
    // search, and the step back is then left to its handler.
    for (UIButtonSimple* answer : {message->btnOK, message->closeBtn}) {
      if (answer != nullptr && answer->object->ActiveInHierarchy()) return answer->onPress();
    }
  }
  // With no message dialog or no visible button there is no answer to give, but the key still goes
  // back a page.
  PreviousPage();
}

// Finds the panel that shares the current page's name. Without one the result is null, which
// OnCurrentDialog logs instead of calling anything.
Object* UIServer::CurrentPanelObject() const {
  const auto panel = dPanels.find(currentPage);
  return panel != dPanels.end() && panel->second ? panel->second->object : nullptr;
}

}  // namespace ember
