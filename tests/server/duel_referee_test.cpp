#include "server/duel_referee.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ember::server {
namespace {

// Plays "A Win, B left, grace" on a referee of two sides ("grace" ends the grace for answering a
// result), and tells its verdict as "Win -", or else "awaiting an answer" or "undecided".
std::string Judge(const std::string& events) {
  DuelReferee referee(2);
  std::istringstream list(events);
  for (std::string item; std::getline(list, item, ',');) {
    std::istringstream words(item);
    std::string side;
    std::string event;
    words >> side >> event;
    const size_t index = side == "A" ? 0 : 1;
    if (side == "grace") {
      referee.EndGrace();
    } else if (event == "left") {
      referee.Leave(index);
    } else if (event == "health") {
      referee.Hear(index, {.opCode = 1, .data = PacketData().SetString(1, "Win")});
    } else {
      referee.Hear(index, {.opCode = kDuelResultOpCode,
                           .data = PacketData().SetString(kDuelResultOpCode, event)});
    }
  }
  const std::optional<DuelReferee::Verdict> verdict = referee.Decide();
  if (!verdict) return referee.AwaitsAnswer() ? "awaiting an answer" : "undecided";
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
      {"A Win", "awaiting an answer"},
      {"A health, B left", "undecided"},
      {"A left", "undecided"},
  };
  for (const auto& [events, verdict] : cases) EXPECT_EQ(Judge(events), verdict) << events;
}

TEST(DuelReferee, ASideThatLetsTheGraceForAnAnswerPassCountsAsGone) {
  const std::pair<const char*, const char*> cases[] = {
      {"A Win, grace", "Win -"},
      {"B Lose, grace", "- Lose"},
      {"A Draw, grace", "- -"},
      // An answer after the grace is too late; one before it counts, and the grace changes nothing.
      {"A Win, grace, B Win", "Win -"},
      {"A Win, B Win, grace", "Win Lose"},
      {"A Lose, B left, grace", "Lose -"},
      // The grace runs only once a result is in.
      {"grace, A Win", "awaiting an answer"},
      {"A health, grace", "undecided"},
      {"A left, grace", "undecided"},
  };
  for (const auto& [events, verdict] : cases) EXPECT_EQ(Judge(events), verdict) << events;
}

}  // namespace
}  // namespace ember::server
