// Decides what a duel moves, from what the relay hears of it. Each game moves its own cups by the
// result that it sends, so a side's own result stands for it, with one exception: two wins cannot
// both be true, and the first to reach the relay decides the duel, as it would have in the games.
// A side that goes without a result, however it goes, moves nothing, as its game moves nothing.
// So does a side that stays but leaves a result unanswered past the grace that the relay gives it.
#pragma once

#include <optional>
#include <vector>

#include "services/protocol/duel_result.h"
#include "services/protocol/packet.h"

namespace ember::server {

class DuelReferee {
 public:
  // For each side, its outcome: none moves nothing.
  using Verdict = std::vector<std::optional<DuelOutcome>>;

  explicit DuelReferee(size_t sides) : sides_(sides) {}

  // `side` counts from 0. Only a side's first result counts, as the other game takes only that.
  void Hear(size_t side, const RealtimePacket& packet);
  void Leave(size_t side);

  // Whether a result is in and waits for a side that has neither answered it nor gone.
  bool AwaitsAnswer() const;
  // The grace for answering a result is over: a side that has sent none counts as gone, and what
  // it sends later counts for nothing. Before any result there is no grace, and nothing changes.
  void EndGrace();

  // Once every side has sent its result or gone.
  std::optional<Verdict> Decide() const;

 private:
  struct Side {
    bool spoke = false;
    std::optional<DuelOutcome> result;  // None for a text that is neither result.
    int heardAs = 0;                    // The order in which the results came.
    bool gone = false;

    bool Done() const { return spoke || gone; }
  };

  std::vector<Side> sides_;
  int resultsHeard_ = 0;
};

}  // namespace ember::server
