// Joins this battle to the opponent's. Each side shows the other's hull, the first battle to be
// decided gives the other the opposite outcome, and each side then moves its own cups. It sits
// beside the GameController of every battle, and does nothing outside a duel.
#pragma once

#include <optional>

#include "battle/game_state.h"
#include "engine/ui/text.h"
#include "services/backend/realtime_session.h"
#include "services/protocol/duel_result.h"

namespace ember {

class GameController;

// What an outcome adds to the cups of a player who holds `cups`.
int CupChange(int cups, GameState outcome);

class DuelLink : public Component {
 public:
  // Each is also the key of its packet's value.
  enum OpCode { kHealth = 1, kResult = kDuelResultOpCode };

  Ref<Text> partnerName;
  bool isSentStatus = false;  // The opponent's result has been taken.
  Ref<RealtimeSession> rtController;

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void StartNewRTSession();

 private:
  void ShowPartnerName();
  void SendHPData(float hp);
  void SendResultGame(GameState outcome);
  void AddCupForPlayerMulti(GameState outcome);

  void OnRTReady(bool ready);
  void OnPlayerDisconnected();
  void OnPacketReceived(const RealtimePacket& packet);
  void TakeResult(const std::string& theirs);
  // Once both sides are done, the backend has settled the duel: its count is the one to show.
  void AwaitSettlement();
  Routine TakeSettledCups();
  void ShowHeldCups();

  Ref<GameController> battle_;
  // The outcome that the opponent has dealt us. It waits out the opening and any pause.
  std::optional<GameState> verdict_;
  bool shipReady_ = false;
  bool underWay_ = false;
  bool seated_ = false;
  bool resultSent_ = false;
  bool otherDone_ = false;         // The opponent has told a result, or gone.
  std::optional<int> cupsBefore_;  // Once this side has moved its cups.
  bool settling_ = false;
};

}  // namespace ember
