#include "online/duels/duel_link.h"

#include "battle/game_controller.h"
#include "data/saves/data_controller.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "engine/core/log.h"
#include "online/duels/cup_count.h"
#include "online/player_looks.h"
#include "screens/hud/game_ui.h"
#include "screens/results/result_multi_ui.h"
#include "services/backend/backend_client.h"

namespace ember {
namespace {

constexpr float kPartnerBarTime = 0.5f;
// For the relay to settle a duel whose last result this side has just sent.
constexpr float kSettleTime = 1;

}  // namespace

int CupChange(int cups, GameState outcome) {
  if (outcome == GameState::Win) return CupChange(cups, DuelOutcome::Win);
  return outcome == GameState::Lose ? CupChange(cups, DuelOutcome::Lose) : 0;
}

void DuelLink::Awake() {
  if (!Global::Instance->isMultiPlayer) return SetEnabled(false);
  battle_ = object->Get<GameController>();
  battle_->SendHPData.Add(*this, &DuelLink::SendHPData);
  battle_->SendResultGame.Add(*this, &DuelLink::SendResultGame);
  battle_->AddCupForPlayerMulti.Add(*this, &DuelLink::AddCupForPlayerMulti);
  // A winner flies off for some seconds before the battle ends, in which both might have won.
  battle_->onDecided.Add(*this, [this] { SendResultGame(battle_->State()); });
  if (!Global::Instance->tempRTSessionInfo) return;
  ShowPartnerName();
  StartNewRTSession();
}

// Whichever way the battle was left.
void DuelLink::OnDestroy() {
  if (Global::Instance) Global::Instance->isMultiPlayer = false;
}

void DuelLink::ShowPartnerName() {
  const std::optional<RTSessionInfo>& match = Global::Instance->tempRTSessionInfo;
  if (!match) return;
  for (const RTSessionInfo::RTPlayer& player : match->playerList) {
    if (player.id != Backend().PlayerId()) ShowPlayerName(*partnerName, player.displayName);
  }
}

void DuelLink::StartNewRTSession() {
  if (rtController) return LogFailure("Session Already Started");
  const std::optional<RTSessionInfo>& match = Global::Instance->tempRTSessionInfo;
  if (!match) return LogFailure("No match to join");
  Log("BKM| Creating New RT Session Instance...");
  rtController = object->Add<RealtimeSession>();
  rtController->Configure(
      {.host = match->hostURL, .port = match->portID, .accessToken = match->acccessToken},
      {.onPlayerConnected = [](int) { Log("OnPlayerConnectedToGame"); },
       .onPlayerDisconnected =
           [this](int) {
             // The relay tells of a departure only once it has settled what it completes.
             otherDone_ = true;
             OnPlayerDisconnected();
           },
       .onReady = std::bind_front(&DuelLink::OnRTReady, this),
       .onPacket = std::bind_front(&DuelLink::OnPacketReceived, this)});
  rtController->Connect();
}

void DuelLink::LateUpdate() {
  // The state alone cannot tell: it reads IsPlaying before the ship is set up, and IsPause while a
  // boss dies, which must not turn an opponent's earlier win into ours.
  underWay_ |= shipReady_ && battle_->State() == GameState::IsPlaying;
  if (verdict_ && underWay_ && Time::Scale() > 0 && !battle_->IsDecided()) battle_->End(*verdict_);
  ShowHeldCups();
}

// Every change goes out as it happens; the relay takes bursts far beyond what a ship can suffer.
void DuelLink::SendHPData(float hp) {
  shipReady_ = true;
  if (rtController) rtController->SendData(kHealth, PacketData().SetFloat(kHealth, hp));
}

void DuelLink::SendResultGame(GameState outcome) {
  if (std::exchange(resultSent_, true) || !rtController) return;
  rtController->SendData(kResult, PacketData().SetString(kResult, FieldRef(outcome).ToText()));
}

void DuelLink::AddCupForPlayerMulti(GameState outcome) {
  int& cups = DataController::Instance->Player.NumberCup;
  const int before = cups;
  AddClamped(cups, CupChange(cups, outcome));
  battle_->numAddCup = cups - before;
  DataController::Instance->SaveLocal();
  cupsBefore_ = before;
  AwaitSettlement();
}

// The relay settles a duel before it passes on the news that completes it, so once this side has
// heard that, or has itself sent the last result, the backend's count of the cups is final. It is
// asked for once, shortly after.
void DuelLink::AwaitSettlement() {
  if (!cupsBefore_ || !otherDone_ || std::exchange(settling_, true)) return;
  StartRoutine(TakeSettledCups());
}

Routine DuelLink::TakeSettledCups() {
  co_await UnscaledSeconds(kSettleTime);
  cups::Refresh(*this);
}

// Whoever heard the backend's count, this duel's page shows the cups as it counts them.
void DuelLink::ShowHeldCups() {
  if (!cupsBefore_) return;
  const int held = DataController::Instance->Player.NumberCup;
  if (held - *cupsBefore_ == battle_->numAddCup) return;
  battle_->numAddCup = held - *cupsBefore_;
  if (battle_->resultMultiUI) battle_->resultMultiUI->ShowCups(battle_->numAddCup, held);
}

// A local relay that goes ran inside another game, most likely our opponent's. Losing a distant one
// proves nothing about them and must not be a way to win: the battle is flown to its own end.
void DuelLink::OnRTReady(bool ready) {
  Log("OnRTReady");
  if (std::exchange(seated_, ready) && !ready && Backend().IsLocal()) OnPlayerDisconnected();
}

void DuelLink::OnPlayerDisconnected() {
  Log("OnPlayerDisconnected");
  if (!isSentStatus) verdict_ = GameState::Win;
  AwaitSettlement();
}

void DuelLink::OnPacketReceived(const RealtimePacket& packet) {
  Log("OnPacketReceived");
  if (packet.opCode == kResult) TakeResult(packet.data.GetString(kResult));
  if (packet.opCode == kHealth) {
    const float hp = packet.data.GetFloat(kHealth).value_or(0);
    Log("{}", hp);
    Common::LoadImageBar(*battle_->gameUI->HealthBarsPartner, Clamp01(hp), kPartnerBarTime);
  }
}

void DuelLink::TakeResult(const std::string& theirs) {
  otherDone_ = true;
  AwaitSettlement();
  if (battle_->IsDecided() || std::exchange(isSentStatus, true)) return;
  const std::optional<DuelOutcome> outcome = ReadDuelResult(theirs);
  if (outcome) verdict_ = *outcome == DuelOutcome::Lose ? GameState::Win : GameState::Lose;
}

}  // namespace ember
