/*
 * Each change here tests the current stage first and latches the new one, so a repeated verdict,
 * conclusion or offer returns false and leaves the state as it was.
 */
#include "battle/battle_outcome.h"

#include <utility>

namespace ember {

bool BattleOutcome::Set(GameState state) {
  if (IsDecided()) return false;
  state_ = state;
  return IsDecided();
}

bool BattleOutcome::Conclude() { return !std::exchange(concluded_, true); }

bool BattleOutcome::OfferRevive() {
  if (IsDecided() || revive_ != Revive::NotOffered) return false;
  revive_ = Revive::OnOffer;
  return true;
}

void BattleOutcome::CloseReviveOffer() {
  if (revive_ == Revive::OnOffer) revive_ = Revive::Answered;
}

}  // namespace ember
