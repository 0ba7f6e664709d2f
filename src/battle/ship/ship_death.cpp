// How the player's ship dies, is offered its one revive, and comes back.
#include "battle/game_controller.h"
#include "battle/layers.h"
#include "battle/power_ups/power_up_controller.h"
#include "battle/ship/player_aircraft.h"
#include "data/saves/data_controller.h"
#include "data/saves/quest_counters.h"
#include "data/state/game_adverts.h"
#include "data/state/global.h"
#include "engine/core/log.h"
#include "screens/hud/game_ui.h"
#include "screens/pages/page_names.h"
#include "screens/pages/ui_server.h"
#include "screens/results/level_finish.h"

namespace ember {
namespace {

constexpr float kDyingTime = 4;
constexpr float kOfferTime = 6;
constexpr float kGraceTime = 3;
constexpr float kRevivedHealthShare = 0.5f;

GameController& Battle() { return *GameController::Instance; }

// OfferRevive dereferences gameUI and messPopup unchecked, so both must be tested here first.
bool IsReviveAvailable() {
  const Global& global = *Global::Instance;
  return global.isReward_game_faild && DataController::isConnect && Battle().gameUI &&
         Battle().gameUI->messPopup;
}

}  // namespace

// The picture vanishes at once, but SelfDestroy waits out the four seconds of dying, and only then
// is the battle lost or the revive offered.
Routine PlayerAircraft::StartDeath() {
  StopFire();
  Log("Stop fire");
  AvataObj->SetActive(false);
  co_await Seconds(kDyingTime);
  SelfDestroy();
  // BeginReviveOffer is not called unless a revive is available. If either says no, the battle
  // ends as lost.
  if (IsReviveAvailable() && Battle().BeginReviveOffer()) {
    OfferRevive();
  } else {
    Battle().End(GameState::Lose);
  }
}

void PlayerAircraft::SelfDestroy() {
  StopFire();
  BaseUnit::SelfDestroy();
}

void PlayerAircraft::OfferRevive() {
  UIServer::main->ShowPage(kOfferPage);
  SimplePopup& dialog = *Battle().gameUI->messPopup;
  dialog.ShowUp("Do you want to continue this battle ?", true, false);
  dialog.SetOnButtonYes(*this, &PlayerAircraft::AcceptRevive);
  dialog.SetOnButtonNo(*this, &PlayerAircraft::CloseMessage);
  RunTimed(TimeRelife());
}

bool PlayerAircraft::IsOfferOpen() const {
  return Battle().Outcome().ReviveStage() == BattleOutcome::Revive::OnOffer;
}

bool PlayerAircraft::isPressRelife() const {
  return Battle().Outcome().ReviveStage() == BattleOutcome::Revive::Answered;
}

// Steps once a frame until the offer is answered. The two closing branches do not wait for a
// frame, so they rely on EndReviveOffer to make isPressRelife true; otherwise the loop would spin.
Routine PlayerAircraft::TimeRelife() {
  for (float left = kOfferTime; !isPressRelife(); left -= Time::Delta()) {
    // A duel's opponent can end the battle meanwhile, and so can the death of a boss.
    if (Battle().Outcome().MustWithdrawOffer()) {
      CloseOffer();
    } else if (left < 0) {
      GiveUp();
    } else {
      // The cast drops the fraction: 5.9 seconds left shows 5, and the whole last second shows 0.
      Battle().gameUI->txtTimeRelife->text = std::to_string(static_cast<int>(left));
      co_await NextFrame();
    }
  }
}

void PlayerAircraft::CloseOffer() {
  Battle().EndReviveOffer();
  Battle().gameUI->messPopup->Hide();
}

// Ignores a press that comes after the offer has closed. Closing it before the video is requested
// stops the countdown from giving up meanwhile. The ship itself comes back in ReLife, not here.
void PlayerAircraft::AcceptRevive() {
  if (!IsOfferOpen()) return;
  CloseOffer();
  Global::Instance->adType = AdsTypes::ReLife;
  GameAdverts::Get().ShowRewardVideo();
  QuestCounters::CheckMission(QuestEvent::VideoRequested, 1);
  ReportLevelFinish(FinishAction::AcceptRevive);
}

void PlayerAircraft::CloseMessage() {
  if (!IsOfferOpen()) return;
  GiveUp();
  ReportLevelFinish(FinishAction::DeclineRevive);
}

void PlayerAircraft::GiveUp() {
  Time::SetScale(1);
  CloseOffer();
  Battle().End(GameState::Lose);
}

// The time scale is restored even when the revive is refused. isDie must be cleared before
// ActivePlayer runs, since that does nothing for a dead ship. With 200 hit points the ship returns
// with 100.
void PlayerAircraft::ReLife() {
  Time::SetScale(1);
  if (!Battle().Outcome().MayRevive()) return;
  isDie = false;
  Data.CurrentHP = Data.HP * kRevivedHealthShare;
  ShowHealthAtOnce();
  if (Global::Instance->isMultiPlayer) Battle().SendHPData(HealthFraction());
  ReturnUnderShield();
  Attack(0);
}

void PlayerAircraft::ResumeGame() {
  Time::SetScale(1);
  if (Battle().IsDecided()) return;
  UIServer::main->HideAll();
  // HideAll has just hidden the offer's page too, so an offer still open needs it shown again.
  if (IsOfferOpen()) UIServer::main->ShowPage(kOfferPage);
  Battle().SetState(GameState::IsPlaying);
  if (!isDie) ReturnUnderShield();
}

// The picture returns at once, but IsActive and the layer are restored only by ActivePlayer, timed
// to the same three seconds as the shield.
void PlayerAircraft::ReturnUnderShield() {
  AvataObj->SetActive(true);
  PowerUpController::Instance->StartShiled(this, kGraceTime);
  Invoke(&PlayerAircraft::ActivePlayer, kGraceTime);
}

void PlayerAircraft::ActivePlayer() {
  // Checked again because the ship may have died, or the battle been settled, during the grace
  // time.
  if (isDie || !Battle().Outcome().MayRevive()) return;
  IsActive = true;
  object->layer = layers::kPlayerUnit;
}

}  // namespace ember
