/*
 * Takes the bets and seats for a room, then plays the arrival of its players on random timers.
 * OnPlay stores the choices in Global and opens the waiting popup, whose last arrival loads the
 * battle scene. Hide is the way back and stops the arrivals.
 */
#include "online/rooms/room_screens.h"

#include <fmt/format.h>

#include <sstream>

#include "data/audio/ui_sfx_controller.h"
#include "data/state/global.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/motion/tween.h"
#include "screens/boot/scene_names.h"
#include "screens/pages/ui_server.h"

namespace ember {
namespace {

void ReadBet(const std::string& text, int& bet) {
  std::istringstream stream(text);
  std::string rest;
  // The second read must find nothing: "12" is taken, while "12a", "12.5" and an empty text keep
  // the old bet. So does a number too large for an int.
  if (int number = 0; stream >> number && !(stream >> rest)) bet = number;
}

}  // namespace

void RoomWaitingToPlayUI::ShowUp(const std::string& content, bool isYesNo, bool isStatus) {
  UIServer::main->ShowPage(kPage);
  SimplePopup::ShowUp(content, isYesNo, isStatus);
  // Arrivals left from an earlier opening would otherwise count towards this one.
  StopAllRoutines();
  numPlayersLoaded = 0;
  KillTweens(*progress->fill);
  progress->fill->fillAmount = 0;
  for (int slot = 0; slot < std::ssize(playerSlots); ++slot) {
    players[slot]->SetActive(false);
    playerSlots[slot]->SetActive(slot < NumPlayers);
    // One arrival starts for each visible slot, so there must be at least NumPlayers slots, or the
    // last arrival never comes.
    if (slot < NumPlayers) StartRoutine(CoLoadPlayer(GameRandom().Range(0.5f, 2.0f)));
  }
}

void RoomWaitingToPlayUI::Hide() {
  // Once the scene is loading, clearing NumPvpPlayers would take the opponents from the coming
  // battle.
  if (World::Get().IsLoading()) return;
  StopAllRoutines();
  Global::Instance->NumPvpPlayers = 0;
  SimplePopup::Hide();
}

Routine RoomWaitingToPlayUI::CoLoadPlayer(float delay) {
  co_await Seconds(1 + delay);
  // The delays differ, so seats fill by order of arrival, not by slot. The second of 4 brings the
  // bar to 0.5.
  players[numPlayersLoaded++]->SetActive(true);
  PlaySound(&UISfxController::Sfx_Pick);
  progress->UpdateValue(static_cast<float>(numPlayersLoaded) / static_cast<float>(NumPlayers));
  if (numPlayersLoaded < NumPlayers) co_return;

  co_await Seconds(GameRandom().Range(0.5f, 1.0f));
  Global::Instance->NumPvpPlayers = NumPlayers;
  World::Get().LoadSceneInBackground(kBattleScene);
}

void CreateRoomUI::Start() {
  inCoinValue->onEndEdit.Add(*this, &CreateRoomUI::OnCoinSet);
  inGemValue->onEndEdit.Add(*this, &CreateRoomUI::OnGemSet);
}

void CreateRoomUI::Open(int seats) {
  NumPlayers = seats;
  UIServer::main->ShowPage(kPage);
  ShowUp(fmt::format("A room for {} pilots", seats), false, false);
}

void CreateRoomUI::OnCoinSet(const std::string& text) { ReadBet(text, betCoin); }

void CreateRoomUI::OnGemSet(const std::string& text) { ReadBet(text, betGems); }

void CreateRoomUI::OnPlay() {
  Global& global = *Global::Instance;
  global.MultiplayBetCoin = betCoin;
  global.MultiplayBetGems = betGems;
  // NumPlayers has to be set before ShowUp, which reads it to lay out the seats.
  global.NumPvpPlayers = roomWaitingToPlayUI->NumPlayers = NumPlayers;
  roomWaitingToPlayUI->ShowUp("", true, false);
}

}  // namespace ember
