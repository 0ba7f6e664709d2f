/*
 * Fills in the waves and starts the opponents, passes them the player's score and wave, and
 * settles who has won. StartMultiplay must run first, since it fixes how many of Players take
 * part. That number stays put for the whole battle, while numCurrentPlayers falls as each opponent
 * goes out through EliminatePlayer.
 */
#include "online/rooms/multiplay_controller.h"

#include "battle/game_controller.h"
#include "battle/unit_controller.h"
#include "data/state/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "screens/hud/game_ui.h"

namespace ember {
namespace {

constexpr int kPercentWithALeader = 66;

// The opponents face the same waves as the player.
std::vector<XMLLevel> TargetsOfThisBattle() {
  std::vector<XMLLevel> waves;
  for (const std::vector<BaseEnemyData>& groups : UnitController::Instance->lsAllEnemy) {
    std::vector<XMLUnit>& targets = waves.emplace_back().Units;
    for (const BaseEnemyData& group : groups) {
      // Three enemies of 20 HP become three separate units. A negative amount would turn into a
      // huge count here, so it is raised to 0.
      targets.insert(targets.end(), std::max(group.Amount, 0),
                     XMLUnit{.HP = group.HP, .Point = GameUI::kKillScore});
    }
  }
  return waves;
}

}  // namespace

void MultiplayController::OnDestroy() {
  if (Global::Instance) Global::Instance->NumPvpPlayers = 0;
}

void MultiplayController::StartMultiplay(const PlayerAircraftData& playerData) {
  GameController& battle = *GameController::Instance;
  // This comes before SetUp, which asks the same controller for the targets of wave 1.
  if (battle.levelData.empty()) battle.levelData = TargetsOfThisBattle();

  numCurrentPlayers =
      std::clamp(Global::Instance->NumPvpPlayers, 0, static_cast<int>(Players.size()));
  started_ = numCurrentPlayers;
  const bool hasLeader = GameRandom().Range(0, 100) < kPercentWithALeader;
  for (PlayerAI* opponent : Opponents()) {
    // The last opponent leads whenever there is a leader, so the coin flips of the others can't
    // leave the battle without one.
    const bool leads =
        hasLeader && (opponent == Opponents().back() || GameRandom().Range(0, 2) == 1);
    opponent->object->SetActive(true);
    opponent->SetUp(leads ? PlayerAI::kStaysAhead : PlayerAI::kFallsBehind, playerData);
    opponent->Activate();
  }
}

void MultiplayController::ReflectPlayerScore(int gain) {
  for (PlayerAI* opponent : Opponents()) opponent->ReflectPlayerScore(gain);
}

void MultiplayController::ReflectPlayerWave(int wave) {
  for (PlayerAI* opponent : Opponents()) opponent->ReflectPlayerWave(wave);
}

void MultiplayController::EliminatePlayer() {
  GameController& battle = *GameController::Instance;
  // The count drops first, even when the battle is no longer being played.
  if (--numCurrentPlayers > 0 || battle.State() != GameState::IsPlaying) return;
  Log("EliminatePlayer");
  battle.End(GameState::Win);
}

bool MultiplayController::PlayerWins(int score, int unitsDestroyed) const {
  const auto any = [this](auto holds) { return std::ranges::any_of(Opponents(), holds); };
  if (numCurrentPlayers > 0 || any([&](PlayerAI* each) { return score < each->Score; }))
    return false;
  if (any([&](PlayerAI* each) { return score > each->Score; })) return true;
  // Units destroyed decide only when the score equals that of every opponent; an equal count still
  // wins.
  return !any([&](PlayerAI* each) { return unitsDestroyed < each->UnitsDestroyed; });
}

}  // namespace ember
