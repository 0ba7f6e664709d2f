/*
 * Hear and Leave record what each side did, and EndGrace marks the silent ones gone. Decide then
 * reads that state without changing it, so it can be asked again.
 */
#include "server/duel_referee.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace ember::server {

void DuelReferee::Hear(size_t side, const RealtimePacket& packet) {
  Side& heard = sides_.at(side);
  // The exchange comes last, so a packet with another code does not use up the side's one result.
  if (packet.opCode != kDuelResultOpCode || heard.gone || std::exchange(heard.spoke, true)) return;
  heard.result = ReadDuelResult(packet.data.GetString(kDuelResultOpCode));
  heard.heardAs = ++resultsHeard_;
}

void DuelReferee::Leave(size_t side) { sides_.at(side).gone = true; }

bool DuelReferee::AwaitsAnswer() const {
  return resultsHeard_ > 0 && !std::ranges::all_of(sides_, &Side::Done);
}

void DuelReferee::EndGrace() {
  if (resultsHeard_ == 0) return;
  for (Side& side : sides_) side.gone |= !side.spoke;
}

std::optional<DuelReferee::Verdict> DuelReferee::Decide() const {
  if (!std::ranges::all_of(sides_, &Side::Done)) return std::nullopt;
  int firstWin = INT_MAX;
  for (const Side& side : sides_) {
    if (side.result == DuelOutcome::Win) firstWin = std::min(firstWin, side.heardAs);
  }
  Verdict verdict;
  for (const Side& side : sides_) {
    // Wins heard as 1 and 2 give a firstWin of 1, so the second becomes Lose.
    const bool beaten = side.result == DuelOutcome::Win && side.heardAs != firstWin;
    verdict.push_back(beaten ? DuelOutcome::Lose : side.result);
  }
  return verdict;
}

}  // namespace ember::server
