/*
 * Plays one opponent as a chain of timed routines. CoAct picks KeepAhead or FallBehind over and
 * over, and both lead to CoAttack, which waits as long as the kill would take and then books it.
 * Score, Wave and the reflected values of the player steer each choice. The last hit stops the
 * timers and reports to the MultiplayController.
 */
#include "online/rooms/player_ai.h"

#include "battle/game_controller.h"
#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "online/rooms/multiplay_controller.h"

namespace ember {
namespace {

constexpr float kUpgradeChance = 0.05f;
constexpr float kUpgradeBonus = 0.1f;
constexpr float kScoreCountTime = 0.4f;
constexpr float kOutAlpha = 0.5f;
// Opponents are hit only while the player's hull is below this.
constexpr float kSafeHull = 4;
constexpr float kHitPercentPerWave = 5;

float PlayerHull() { return UnitController::Instance->SamplePlayer->Data.CurrentHP; }

}  // namespace

void PlayerAI::SetUp(Result outcome, const PlayerAircraftData& aircraftData) {
  result = outcome;
  // An opponent that stays ahead waits at most 0 to 0.5 seconds before an attack, the others 0.5
  // to 1.
  attackCooldown = GameRandom().Range(0.5f, 1.0f) - (result == kStaysAhead ? 0.5f : 0);
  baseFireRate = aircraftData.BaseFireRate;
  damage = baseDamage = aircraftData.BaseBulletDamage.at(0);
  upgrades = 1;
  livesCount = kLives;
  Score = 0;
  UpdateScore(0);
  Wave = 1;
  UpdateWave();
  GetWaveData();
}

Routine PlayerAI::CoAct() {
  while (livesCount > 0 && GameController::Instance->State() == GameState::IsPlaying) {
    if (result == kStaysAhead) {
      co_await KeepAhead();
    } else {
      co_await FallBehind();
    }
  }
}

Routine PlayerAI::KeepAhead() {
  Random& dice = GameRandom();
  const float margin = 1 + dice.Range(10.0f, 20.0f) / 100;
  // With a player score of 1000 and a margin of 1.15 it rests from 1150 on. Both limits are rolled
  // anew each round, so the lead wavers.
  if (static_cast<float>(Score) >= static_cast<float>(mainPlayerScore) * margin ||
      Wave >= mainPlayerWave + dice.Range(1, 4)) {
    co_await Seconds(dice.Range(0.5f, 1.5f));
  } else {
    co_await CoAttack();
  }
}

Routine PlayerAI::FallBehind() {
  if (RollHit()) co_return GetHit();
  if (Score < mainPlayerScore && PlayerHull() >= static_cast<float>(livesCount)) {
    co_await CoAttack();
  } else {
    co_await Seconds(1);
    if (RollHit()) GetHit();
  }
}

bool PlayerAI::RollHit() const {
  // A hull of 2 in wave 3 gives (4 - 2) * 5 * 3 = 30 percent. At a hull of 4 or more the result is
  // 0 or less, which no roll is below.
  const float percent = (kSafeHull - PlayerHull()) * kHitPercentPerWave * static_cast<float>(Wave);
  return percent > static_cast<float>(GameRandom().Range(0, 100));
}

Routine PlayerAI::CoAttack() {
  co_await Seconds(GameRandom().Range(0.5f * attackCooldown, attackCooldown));
  // Without this an empty list would be indexed, or the HP divided by zero.
  if (ListTargets.empty() || damage <= 0) co_return;
  // 30 HP against a damage of 10 with no upgrade yet takes 3 shots, or 0.6 seconds at 0.2 seconds
  // each. Fractions of a shot count too.
  const float shots = ListTargets[currentTargetIndex].HP / (damage * static_cast<float>(upgrades));
  co_await Seconds(baseFireRate * shots);
  SimulateDestroyEnemy();
}

void PlayerAI::SimulateDestroyEnemy() {
  UpdateScore(ListTargets.at(currentTargetIndex).Point);
  ++UnitsDestroyed;
  if (GameRandom().Value() < kUpgradeChance) {
    Invoke(&PlayerAI::SimulateUpgrade, GameRandom().Range(2.0f, 4.0f));
  }
  if (++currentTargetIndex < std::ssize(ListTargets)) return;
  // The index goes back before the list changes, as the next wave may be shorter.
  currentTargetIndex = 0;
  ++Wave;
  UpdateWave();
  GetWaveData();
}

void PlayerAI::SimulateUpgrade() {
  damage = baseDamage * static_cast<float>(upgrades++) + kUpgradeBonus;
}

void PlayerAI::UpdateScore(int addedAmount) {
  const int before = std::exchange(Score, Score + addedAmount);
  const auto show = [this](int value) { txtScore->text = std::to_string(value); };
  // An older count still running would write to the same label. Score itself has already jumped to
  // its new value, so decisions don't wait for the animation.
  KillTweens(*txtScore);
  if (addedAmount == 0) return show(Score);
  TweenValue(*txtScore, before, Score, kScoreCountTime, show);
}

void PlayerAI::GetWaveData() {
  std::vector<XMLUnit> targets = GameController::Instance->GetEnemyData(Wave);
  if (!targets.empty()) ListTargets = std::move(targets);
}

void PlayerAI::GetHit() {
  // Keeps an opponent that is out from being counted out twice.
  if (livesCount <= 0) return;
  --livesCount;
  for (int life = 0; life < std::ssize(lives); ++life) {
    lives[life]->object->SetActive(life < livesCount);
  }
  if (livesCount > 0) return;
  group->alpha = kOutAlpha;
  // An upgrade that is still pending is dropped here too.
  CancelInvoke();
  StopAllTimed();
  MultiplayController::Instance->EliminatePlayer();
}

}  // namespace ember
