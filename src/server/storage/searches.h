// The queries on the match queue, which all the servers of a database share. A search belongs to
// the server that its player is connected to, and lapses soon after that server stops tending it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/storage/database.h"
#include "services/protocol/messages.h"

namespace ember::server {

struct Search {
  std::string id;
  std::string serverId;
  MatchParticipant player;
  int skill = 0;
  // Of the token for the player's seat. Any server can check the token; only their own knows it.
  std::string tokenHash;
};

namespace searches {

void Add(Sql& sql, const Search& search);
// Fails if the search has already been matched.
bool Withdraw(Sql& sql, const std::string& id);

// Keeps a server's searches from lapsing, and clears away those of servers that have gone.
void Tend(Sql& sql, const std::string& serverId);
// Oldest first.
std::vector<Search> Waiting(Sql& sql);

// Leaves `match` with both searches, or with neither if one is no longer waiting.
bool Claim(Sql& sql, const std::string& firstId, const std::string& secondId,
           const std::string& match);
// Removes a server's matched searches, and gives the match of each by its id.
std::map<std::string, std::string> Collect(Sql& sql, const std::string& serverId);

}  // namespace searches
}  // namespace ember::server
