// The queries on the match queue, which all the servers of a database share.
//
// A player has at most one search in the queue, on the server that they are connected to. Each
// server marks itself alive in the database as it tends the queue, and a search counts only while
// its server does. A match is first proposed: the server that pairs two searches lays the seats in
// its relay and proposes the match, and each server takes up the proposal for its own search in its
// next round. Only once both are taken up is the match sealed and told to the players, so nobody is
// ever matched with a search whose connection has gone with its server: a proposal that is not
// taken up in time is undone, the search that had taken it up waits on, and the other is dropped.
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
  int skill = 0;  // As the game sent it. It decides nothing.
  // Of the token for the player's seat. Any server can check the token; only their own knows it.
  std::string tokenHash;
};

namespace searches {

// Takes the place of any other search of the player, wherever it is, and ends their duel.
void Add(Sql& sql, const Search& search);
// Fails if the search is in a sealed match. A search that has gone already counts as withdrawn.
bool Withdraw(Sql& sql, const std::string& id);

// Keeps the server alive in the database, takes up the proposals for its searches, seals those of
// its proposals that both sides have taken up, and undoes any proposal that has waited too long.
void Tend(Sql& sql, const std::string& serverId);
// Clears away what servers that have gone left behind, and whatever else is old.
void Litter(Sql& sql);

// Every waiting search of this server, and the longest-waiting searches of live servers; all oldest
// first.
std::vector<Search> Waiting(Sql& sql, const std::string& serverId);

// Puts two waiting searches in `match`, or neither if one is no longer waiting. This server's own
// searches take the proposal up at once.
bool Propose(Sql& sql, const std::string& serverId, const std::string& matchId, const Search& first,
             const Search& second, const std::string& match);
// This server's proposals that still stand, and whether each is sealed.
std::map<std::string, bool> Proposals(Sql& sql, const std::string& serverId);
// Removes this server's searches whose matches are sealed, and gives the match of each by its id.
std::map<std::string, std::string> Collect(Sql& sql, const std::string& serverId);
// The ids of this server's searches that are still in the queue.
std::vector<std::string> Present(Sql& sql, const std::string& serverId);

}  // namespace searches

// A player is in one duel at a time: from the sealing of its match until they tell its result or
// search again. A newer match takes the place of an older one.
namespace duels {

bool IsCurrent(Sql& sql, const std::string& playerId, const std::string& matchId);
// Ends the player's part in the duel. Fails if it was not their duel.
bool Release(Sql& sql, const std::string& playerId, const std::string& matchId);

}  // namespace duels
}  // namespace ember::server
