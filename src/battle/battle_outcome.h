// The rule that a battle has exactly one result, and its ship at most one revive. Play and pause
// alternate until the first Win or Lose, which is final. The ship's revive is offered once, and
// only while the battle is undecided; an offer that is up when the battle is decided is withdrawn,
// and a revive that comes after the verdict is refused. GameController holds one.
#pragma once

#include "battle/game_state.h"

namespace ember {

class BattleOutcome {
 public:
  // Where the ship's revive stands.
  enum class Revive {
    NotOffered,
    OnOffer,   // The question is up, with its countdown.
    Answered,  // Accepted, refused, run out, or withdrawn by the verdict: it is not made again.
  };

  GameState State() const { return state_; }
  bool IsDecided() const { return state_ != GameState::IsPlaying && state_ != GameState::IsPause; }
  Revive ReviveStage() const { return revive_; }

  // Does nothing once the battle is decided. True when this call decided it.
  bool Set(GameState state);
  // The end of the battle is played once: true the first time only.
  bool Conclude();

  // True when the offer may open now, which it then does: never a second time, and never once the
  // battle is decided.
  bool OfferRevive();
  void CloseReviveOffer();
  // An offer that is still up when the verdict falls is taken away.
  bool MustWithdrawOffer() const { return revive_ == Revive::OnOffer && IsDecided(); }
  // The last wave's verdict waits while a ship that has been offered its revive is still down.
  bool AwaitsRevive(bool shipIsDown) const {
    return revive_ != Revive::NotOffered && shipIsDown && !IsDecided();
  }
  // Whether a revived ship may come back into play.
  bool MayRevive() const { return !IsDecided(); }

 private:
  GameState state_ = GameState::IsPlaying;
  Revive revive_ = Revive::NotOffered;
  bool concluded_ = false;
};

}  // namespace ember
