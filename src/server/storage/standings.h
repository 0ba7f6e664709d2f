// The queries on the cups that the backend counts for each player, which only the duels that it
// relays move, and on the board that ranks them. A player with no row holds the cups of a new one;
// the board lists those who have duelled, and those whose count a post of theirs has borne out.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "server/storage/database.h"
#include "services/protocol/duel_result.h"
#include "services/protocol/messages.h"

namespace ember::server {

struct CupMove {
  std::string playerId;
  DuelOutcome outcome;
};

struct PostedCups {
  bool borneOut = false;  // The number posted is the one counted.
  bool best = false;      // It is also the most that the player has posted.
  int counted = kStartingCups;
  LeaderboardEntry own;  // The player's line, with the count and no rank.
};

namespace standings {

// All the moves of one duel, or none of them. Servers that settle duels of the same players at
// once each start from what the other has written.
void Settle(Sql& sql, const std::vector<CupMove>& moves);

// Changes nothing unless the count bears `cups` out.
PostedCups Post(Sql& sql, const std::string& playerId, int cups);

std::vector<LeaderboardEntry> Top(Sql& sql, int count);

}  // namespace standings
}  // namespace ember::server
