/*
 * Runs short lists of steps against a fresh BattleOutcome and compares what is left at the end.
 * Take turns each step into one call, so that a table row reads as a story. The rows pin two
 * rules: the first result stands, and a revive can be offered once, while nothing is decided.
 */
#include "battle/battle_outcome.h"

#include <gtest/gtest.h>

#include <vector>

namespace ember {
namespace {

enum class Step { Play, Pause, Win, Lose, AfterLose, Offer, Close, Conclude };

// What the step answered: Set, that it decided; OfferRevive and Conclude, that they took effect.
bool Take(BattleOutcome& outcome, Step step) {
  switch (step) {
    case Step::Play:
      return outcome.Set(GameState::IsPlaying);
    case Step::Pause:
      return outcome.Set(GameState::IsPause);
    case Step::Win:
      return outcome.Set(GameState::Win);
    case Step::Lose:
      return outcome.Set(GameState::Lose);
    case Step::AfterLose:
      return outcome.Set(GameState::AfterLose);
    case Step::Offer:
      return outcome.OfferRevive();
    case Step::Close:
      // This call answers nothing, so rows that end in Close expect false.
      outcome.CloseReviveOffer();
      return false;
    case Step::Conclude:
      return outcome.Conclude();
  }
  return false;
}

TEST(BattleOutcome, HasOneResultAndOffersOneReviveOnlyWhileUndecided) {
  using enum Step;
  using Revive = BattleOutcome::Revive;
  // Set gives true for a result but false for pausing or resuming, even where the state changes:
  // Pause, Play, Pause ends in IsPause with lastTook false. Once Win, Lose or AfterLose is set,
  // the later steps leave the state alone. Conclude takes effect once and does not touch the
  // state.
  const struct {
    std::vector<Step> steps;
    bool lastTook;
    GameState state;
    Revive revive;
    bool awaitsRevive;  // For a ship that is still down.
    // True where a result arrives while the offer is still open, as in Offer, Win. After Offer,
    // Lose, Close the offer has been answered and nothing is left to withdraw.
    bool mustWithdraw;
  } cases[] = {
      {{Pause, Play, Pause}, false, GameState::IsPause, Revive::NotOffered, false, false},
      {{Pause, Win}, true, GameState::Win, Revive::NotOffered, false, false},
      {{Win, Lose, Play, Pause}, false, GameState::Win, Revive::NotOffered, false, false},
      {{Lose, Win}, false, GameState::Lose, Revive::NotOffered, false, false},
      {{AfterLose, Play}, false, GameState::AfterLose, Revive::NotOffered, false, false},
      {{Offer}, true, GameState::IsPlaying, Revive::OnOffer, true, false},
      {{Pause, Offer, Play}, false, GameState::IsPlaying, Revive::OnOffer, true, false},
      {{Offer, Close}, false, GameState::IsPlaying, Revive::Answered, true, false},
      {{Offer, Close, Offer}, false, GameState::IsPlaying, Revive::Answered, true, false},
      {{Offer, Offer}, false, GameState::IsPlaying, Revive::OnOffer, true, false},
      {{Offer, Win}, true, GameState::Win, Revive::OnOffer, false, true},
      {{Offer, Lose, Close}, false, GameState::Lose, Revive::Answered, false, false},
      {{Lose, Offer}, false, GameState::Lose, Revive::NotOffered, false, false},
      {{Close}, false, GameState::IsPlaying, Revive::NotOffered, false, false},
      {{Conclude}, true, GameState::IsPlaying, Revive::NotOffered, false, false},
      {{Conclude, Conclude}, false, GameState::IsPlaying, Revive::NotOffered, false, false},
  };
  int row = 0;
  for (const auto& each : cases) {
    // Rows are counted from 1 in a failure message.
    SCOPED_TRACE(++row);
    BattleOutcome outcome;
    bool took = false;
    // Each answer overwrites the one before, so lastTook speaks for the final step alone.
    for (const Step step : each.steps) took = Take(outcome, step);
    EXPECT_EQ(took, each.lastTook);
    EXPECT_EQ(outcome.State(), each.state);
    EXPECT_EQ(outcome.ReviveStage(), each.revive);
    EXPECT_EQ(outcome.AwaitsRevive(true), each.awaitsRevive);
    // Holds in every row: a ship that is not down waits for no revive, even with an offer open.
    EXPECT_FALSE(outcome.AwaitsRevive(false));
    EXPECT_EQ(outcome.MustWithdrawOffer(), each.mustWithdraw);
  }
}

}  // namespace
}  // namespace ember
