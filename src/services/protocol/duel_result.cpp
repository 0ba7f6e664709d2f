/*
 * Reads a duel's result text and finds what the outcome is worth in a table of cup bands.
 */
#include "services/protocol/duel_result.h"

#include <algorithm>
#include <cstdint>

namespace ember {
namespace {

struct CupBand {
  int from;
  int win;
  int loss;
};

// Highest threshold first, because CupChange takes the first band that fits: 1650 cups skip 2000
// and 1800 and land on 1600, so +16 or -13. The INT32_MIN row fits any count, so the search cannot
// come up empty.
constexpr CupBand kCupBands[] = {{2000, 20, 18}, {1800, 18, 15}, {1600, 16, 13},    {1400, 14, 11},
                                 {1200, 12, 9},  {1000, 10, 7},  {INT32_MIN, 10, 2}};

}  // namespace

std::optional<DuelOutcome> ReadDuelResult(std::string_view text) {
  if (text == kWinResult) return DuelOutcome::Win;
  if (text == kLoseResult) return DuelOutcome::Lose;
  return std::nullopt;
}

int CupChange(int cups, DuelOutcome outcome) {
  const CupBand& band =
      *std::ranges::find_if(kCupBands, [cups](const CupBand& each) { return cups >= each.from; });
  return outcome == DuelOutcome::Win ? band.win : -band.loss;
}

}  // namespace ember
