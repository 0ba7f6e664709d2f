// Pairs the players who are looking for a duel. It works in rounds on the queue in the database,
// so that a player here can meet one on another server; whichever server makes the match relays it.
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

  // The outcome goes to `channel` as a message. Asking again while searching only adds time.
  Task<> Begin(std::shared_ptr<wire::Channel> channel, std::string playerId, int skill);
  // If a partner has already been found, the match stands.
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
  Task<> PairUp();
  Task<> MakeMatch(const Search& first, const Search& second);
  Task<> AnnounceMatches();
  Task<> GiveUpOverdue();
  void Conclude(const std::string& searchId, const BackendMessage& outcome);

  Database& database_;
  Relay& relay_;
  Settings settings_;
  std::string serverId_;
  Seekers seekers_;
};

}  // namespace ember::server
