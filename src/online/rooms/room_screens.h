// The way into a room: the list of rooms, the popup that takes the bets, and the one in which the
// seats fill up. A room starts an ordinary battle, and nothing is staked.
#pragma once

#include <string>
#include <vector>

#include "battle/field/ui_energy_bar.h"
#include "engine/ui/input_field.h"
#include "screens/dialogs/simple_popup.h"
#include "screens/hub/base_screen_ui.h"
#include "screens/pages/page_names.h"

namespace ember {

inline constexpr int kMostRoomPlayers = 4;

class RoomWaitingUI : public BaseScreenUI {
 public:
  Ref<Object> topBar;

  void Update() override { topBar->SetActive(true); }
};

class RoomWaitingToPlayUI : public SimplePopup {
 public:
  static constexpr std::string_view kPage = kRoomWaitingPage;

  std::vector<Ref<Object>> playerSlots;
  std::vector<Ref<Object>> players;  // In the order in which they appear.
  Ref<UIEnergyBar> progress;
  int numPlayersLoaded = 0;
  int NumPlayers = 0;

  // Opens its page, with every seat empty.
  void ShowUp(const std::string& content, bool isYesNo, bool isStatus) override;
  // Leaves the room, unless its battle is already loading.
  void Hide() override;

 private:
  Routine CoLoadPlayer(float delay);
};

class CreateRoomUI : public SimplePopup {
 public:
  static constexpr std::string_view kPage = kCreateRoomPage;

  int NumPlayers = 0;
  Ref<InputField> inCoinValue;
  Ref<InputField> inGemValue;
  Ref<RoomWaitingToPlayUI> roomWaitingToPlayUI;
  int betCoin = 0;
  int betGems = 0;

  void Start() override;

  void Open(int seats);
  // Anything but a whole number leaves the bet as it was.
  void OnCoinSet(const std::string& text);
  void OnGemSet(const std::string& text);
  void OnPlay();
};

}  // namespace ember
