// How a duel ends, as the games and the backend both read it: the result that each game sends the
// other through the relay, and what an outcome does to a player's cups.
#pragma once

#include <optional>
#include <string_view>

namespace ember {

enum class DuelOutcome { Win, Lose };

// A game sends its outcome once, as a packet of this op code with "Win" or "Lose" under the same
// key.
inline constexpr int kDuelResultOpCode = 2;
inline constexpr char kWinResult[] = "Win";
inline constexpr char kLoseResult[] = "Lose";

// What every player holds before their first duel.
inline constexpr int kStartingCups = 1000;

// Any text but the two results is no outcome.
std::optional<DuelOutcome> ReadDuelResult(std::string_view text);

// What an outcome adds to the cups of a player who holds `cups`: a loss removes less the fewer
// they hold. There is no lower bound.
int CupChange(int cups, DuelOutcome outcome);

}  // namespace ember
