#include "server/duel_referee.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ember::server {
namespace {

// Plays "A Win, B left" on a referee of two sides, and tells its verdict as "Win -", or
// "undecided".
std::string Judge(const std::string& events) {
  DuelReferee referee(2);
  std::istringstream words(events);
  std::string side;
  std::string event;
  while (words >> side >> event) {
    const size_t index = side == "A" ? 0 : 1;
    if (event.ends_with(',')) event.pop_back();
    if (event == "left") {
      referee.Leave(index);
    } else if (event == "health") {
      referee.Hear(index, {.opCode = 1, .data = PacketData().SetString(1, "Win")});
    } else {
      referee.Hear(index, {.opCode = kDuelResultOpCode,
                           .data = PacketData().SetString(kDuelResultOpCode, event)});
    }
  }
  const std::optional<DuelReferee::Verdict> verdict = referee.Decide();
  if (!verdict) return "undecided";
  std::string told;
  for (const std::optional<DuelOutcome>& outcome : *verdict) {
    if (!told.empty()) told += ' ';
    told += !outcome ? "-" : *outcome == DuelOutcome::Win ? "Win" : "Lose";
  }
  return told;
}

TEST(DuelReferee, EachSidesResultStandsButOnlyTheFirstOfTwoWins) {
  const std::pair<const char*, const char*> cases[] = {
      {"A Win, B Lose", "Win Lose"},
      {"A Lose, B Win", "Lose Win"},
      {"A Win, B Win", "Win Lose"},
      {"B Win, A Win", "Lose Win"},
      {"A Lose, B Lose", "Lose Lose"},  // Both ships lost at once.
      // A side that goes without a result moves nothing, and the other wins by its own result.
      {"A left, B Win", "- Win"},
      {"A Win, B left", "Win -"},
      {"A left, B left", "- -"},
      // A result once sent is kept, whatever follows.
      {"A Win, A left, B Win", "Win Lose"},
      {"A Lose, A Win, B Win", "Lose Win"},
      // A text that is neither result is still the side's only one.
      {"A Draw, A Win, B Lose", "- Lose"},
      {"A , B Win", "- Win"},
      // Until every side is done, nothing is decided.
      {"A Win", "undecided"},
      {"A health, B left", "undecided"},
  };
  for (const auto& [events, verdict] : cases) EXPECT_EQ(Judge(events), verdict) << events;
}

}  // namespace
}  // namespace ember::server
