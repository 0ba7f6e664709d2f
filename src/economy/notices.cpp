/*
 * Puts texts and questions into dialogs and starts reward videos. OfferVideo only hangs WatchVideo
 * on the button of the shared message dialog, so no video is requested until the player presses
 * it.
 */
#include "economy/notices.h"

#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/saves/quest_counters.h"
#include "data/state/game_adverts.h"
#include "screens/dialogs/message_popup.h"
#include "screens/pages/ui_server.h"

namespace ember {
namespace {

void WatchVideo(AdsTypes purpose) {
  // Set before the request, because ShowRewardVideo takes no argument that would say what the
  // video is for.
  Global::Instance->adType = purpose;
  QuestCounters::CheckMission(QuestEvent::VideoRequested, 1);
  // The offer goes first, so that it cannot take with it a message of the ad manager's.
  MessagePopup::instance->Hide();
  GameAdverts::Get().ShowRewardVideo();
}

}  // namespace

void OpenQuestion(SimplePopup& dialog, const std::string& text) {
  UIServer::main->ShowCurrentPage(dialog.object->name);
  // Otherwise an action left by an earlier question could run on this Yes as well.
  ClearButtonActions(*dialog.btnYes);
  dialog.ShowUp(text, true, false);
}

void ShowNotice(const std::string& text) {
  MessagePopup::instance->ShowPage();
  MessagePopup::instance->ShowUp(text, false, true);
}

void OfferVideo(const std::string& question, AdsTypes purpose, bool switchedOn) {
  PlaySound(&UISfxController::Sfx_Button);
  if (!switchedOn || !DataController::isConnect) return ShowNotice("Ads is not ready ! ");

  MessagePopup& message = *MessagePopup::instance;
  message.ShowPage();
  message.ShowUp(question, false, false);
  message.watchAds->object->SetActive(true);
  // The purpose is captured by value, since the press comes after this call has returned.
  SetButtonAction(*message.watchAds, {message, [purpose] { WatchVideo(purpose); }});
}

}  // namespace ember
