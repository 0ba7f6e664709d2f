// Pairs the players who are looking for a duel. It works in rounds on the queue in the database,
// so that a player here can meet one on another server; whichever server makes the match relays it.
// The server decides who meets whom: any two players, the longest waiting first. The skill that a
// game sends is kept, and shown to others, but pairs nobody.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "server/relay.h"
#include "server/storage/searches.h"

namespace ember::server {

class Matchmaker {
 public:
  struct Settings {
    std::string relayHost;  // Empty tells players to use the address they already know.
    int relayPort;
    std::chrono::milliseconds searchTime;
  };

  Matchmaker(Database& database, Relay& relay, Settings settings);

  // The outcome goes to `channel` as a message. Asking again while searching only adds time. A
  // search takes the place of any other of the same player, here or on another server, which ends
  // with a MatchNotFound, and it ends the player's duel.
  Task<> Begin(std::shared_ptr<wire::Channel> channel, std::string playerId, int skill);
  // If the match has already been sealed, it stands.
  Task<> Cancel(const wire::Channel& channel);

  // The searches of other players.
  Task<std::vector<PendingMatch>> Pending(std::string playerId, size_t maxCount);

  // Runs for ever.
  Task<> Run();

 private:
  using Clock = std::chrono::steady_clock;

  // The part of a search that only this server knows.
  struct Seeker {
    std::shared_ptr<wire::Channel> channel;
    std::string token;
    Clock::time_point deadline;
  };
  using Seekers = std::map<std::string, Seeker>;  // By search id.

  Seekers::iterator Find(const wire::Channel& channel);
  Task<> Round();
  Task<> PairUp();
  Task<> Propose(const Search& first, const Search& second);
  Task<> FollowProposals();
  Task<> AnnounceMatches();
  Task<> ForgetVanished();
  Task<> GiveUpOverdue();
  void Conclude(const std::string& searchId, const BackendMessage& outcome);
  void GiveUpEverything();

  Database& database_;
  Relay& relay_;
  Settings settings_;
  std::string serverId_;
  Seekers seekers_;
  // This server's proposals, by match id, with the seats laid for each.
  std::map<std::string, std::vector<Relay::Ticket>> proposals_;
  Clock::time_point lastLitter_;
};

}  // namespace ember::server
