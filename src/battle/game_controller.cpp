/*
 * Runs a battle from the ship's arrival to its outcome. Awake spawns the ship and resets the
 * battle's global flags; Start launches Opening, which sets up the ship, flies it in and hands
 * over to the waves. State changes pass through outcome_, which decides whether they count, and
 * the opening stops early if the battle is decided meanwhile.
 */
#include "battle/game_controller.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/power_ups/power_up_controller.h"
#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/saves/quest_counters.h"
#include "data/state/game_adverts.h"
#include "data/state/global.h"
#include "data/state/setting_keys.h"
#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "screens/hud/game_ui.h"
#include "weapons/object_pool.h"

namespace ember {
namespace {

constexpr Vec2 kShipEntrance{0, -12};
constexpr float kShipStationY = -4;

void RequestAdverts() {
  if (GameAdverts* adverts = GameAdverts::Find()) adverts->RequestBattleAdverts();
  Global::Instance->adType = AdsTypes::None;
}

void CountBossModePlay(GameData& progress) {
  // Free plays are used up first: with one left, the first battle takes it and the second is
  // counted in NumberPlayInBossMode.
  if (progress.NumberFreeBossMode > 0) {
    --progress.NumberFreeBossMode;
  } else {
    ++progress.NumberPlayInBossMode;
  }
}

}  // namespace

void GameController::Awake() {
  Instance = this;
  DataController::Instance->isConnectInternet();
  SetVerticalSync(false);

  Global& global = *Global::Instance;
  const std::string shipName = fmt::format("Ship0{}", global.ShipSelected);
  auto* ship = ObjectPool::Spawn<PlayerAircraft>(shipName, object, kShipEntrance);
  if (ship == nullptr) {
    // Nothing below may run without a ship, since Ship() dereferences SamplePlayer.
    SetEnabled(false);
    return Engine::Get().Fail(fmt::format("There is no ship \"{}\"", shipName));
  }
  UnitController::Instance->SamplePlayer = ship;

  Time::SetScale(1);
  global.IsInGame = true;
  global.isRelife = false;
  // Levels count from 1, currentLevel from 0.
  currentLevel = global.Level() - 1;
  RequestAdverts();
  QuestCounters::CheckAchievement(QuestEvent::BattleStarted, 1);
  if (global.Type == GameType::Boss) CountBossModePlay(DataController::Instance->Data);
}

void GameController::Start() { RunTimed(Opening()); }

void GameController::Update() {
  if (State() == GameState::IsPlaying) Game.Time += Time::Delta();
}

PlayerAircraft& GameController::Ship() const { return *UnitController::Instance->SamplePlayer; }

Routine GameController::Opening() {
  CameraSize = MainCamera->orthographicSize;
  IsFirstTimePlay = setting::kIsFirstTimePlay.Get();
  IsSoundOn = setting::kIsSoundOn.Get();
  // The member was read first, so it stays true for this battle while the saved setting is already
  // cleared.
  if (IsFirstTimePlay) setting::kIsFirstTimePlay.Set(false);
  Game = {};

  co_await Seconds(0.5f);
  StartGame();
  co_await Seconds(0.5f);
  TweenMoveY(*Ship().object, kShipStationY, 1.5f).Ease(Ease::InOutQuad);
  // Longer than the 1.5 s entrance, so the ship is in place before play begins. That is 3 s after
  // the start; firing and the waves follow at 5.5 s.
  co_await Seconds(2);
  if (IsDecided()) co_return;

  gameUI->txtReady->SetActive(true);
  SoundController::Instance->PlayOneShot(UISfxController::Instance->Sfx_GetReady);
  SetState(GameState::IsPlaying);
  co_await Seconds(2);
  gameUI->txtReady->SetActive(false);
  co_await Seconds(0.5f);
  if (IsDecided()) co_return;

  Ship().Attack(0);
  co_await RanDomWave();
}

void GameController::StartGame() {
  // Update adds to the battle's clock only while playing, so the entrance is not counted.
  SetState(GameState::IsPause);
  const Global& global = *Global::Instance;
  const PlayerData& player = DataController::Instance->Player;
  PlayerAircraft& ship = Ship();

  const float hull =
      std::trunc(player.hpTotal + static_cast<float>(player.currentAircraft.HP_Base));
  // The technology value is a percentage, applied after the fraction is cut off: 5.7 + 100 becomes
  // 105, and 20 percent more makes 126.
  const float hitPoints = (1 + player.Tech_Player[tech::kHitPoints] / 100) * hull;
  ship.SetUp({.HP = hitPoints, .CurrentHP = hitPoints});
  if (global.isMultiPlayer) SendHPData(1);

  PowerUpController& powerUps = *PowerUpController::Instance;
  if (!global.Test) powerUps.SetUI(gameUI);
  ship.Activate(player.currentAircraft);
  if (global.Test) return;
  for (const PowerUp kind : powerUps.ListItemsToUse) powerUps.ActivateItem(kind, 0, ship);
}

void GameController::SetState(GameState state) {
  // onDecided runs only when outcome_ reports that this change decided the battle.
  if (outcome_.Set(state)) onDecided();
}

void GameController::EndReviveOffer() {
  // The offer is closed before its stage is read, so isRelife reflects the stage after closing.
  outcome_.CloseReviveOffer();
  Global::Instance->isRelife = outcome_.ReviveStage() == BattleOutcome::Revive::Answered;
}

bool GameController::Conclude(GameState state) {
  // If outcome_ refuses, the state stays as it was and the caller gets false.
  if (!outcome_.Conclude()) return false;
  SetState(state);
  return true;
}

// A shower is looked up at index wave, ordinary units at wave - 1: for wave 3, entry 3 is checked
// for a shower, and failing that entry 2 gives its units. An index outside the list gives no
// units, and a negative Count gives an empty shower.
std::vector<XMLUnit> GameController::GetEnemyData(int wave) const {
  const auto holds = [this](int index) { return index >= 0 && index < std::ssize(levelData); };
  if (holds(wave) && levelData[wave].Meteor == 1) {
    const XMLLevel& shower = levelData[wave];
    return std::vector(std::max(shower.Count, 0), XMLUnit{.HP = shower.HPBase, .Point = 1});
  }
  return holds(wave - 1) ? levelData[wave - 1].Units : std::vector<XMLUnit>();
}

}  // namespace ember
