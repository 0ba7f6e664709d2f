// Carries packets between the players of each match. What is said before a player arrives is kept
// for them, so nobody has to wait for anybody. Once every player has told their result or gone, it
// settles the duel's cups, which no other server can: nobody else hears the duel. A player who
// leaves a result unanswered for `answerTime`, connected or not, has gone.
//
// A result is believed only from a player whose duel this still is (see duels in searches.h), and
// a win only once `shortestBattle` has passed since the match was made. A result that is not
// believed is not passed on, nor is any later result of that player: they have gone, as far as the
// cups go, and their partner flies on.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/storage/standings.h"
#include "services/protocol/packet.h"

namespace ember::server {

class Relay {
 public:
  struct Ticket {
    std::string tokenHash;
    std::string playerId;
  };

  struct Times {
    std::chrono::milliseconds join;
    std::chrono::milliseconds answer;
    std::chrono::milliseconds shortestBattle;
  };

  Relay(Database& database, Times times) : database_(database), times_(times) {}

  // Lays one seat for each ticket. Peer ids count from 1, in this order.
  void OpenMatch(const std::string& matchId, const std::vector<Ticket>& tickets);
  // Takes back the seats of a match that did not come about.
  void CancelMatch(const std::vector<Ticket>& tickets);

  // Seats the holder of `token` and relays until they go, or turns them away.
  Task<> Serve(std::shared_ptr<wire::Channel> channel, std::string token);

  // Runs for ever, telling players when a partner has failed to come.
  Task<> WatchForAbsentees();

 private:
  struct Match;
  struct Reservation {
    std::shared_ptr<Match> match;
    int peerId;
    std::chrono::steady_clock::time_point deadline;
  };

  Task<> Forward(Match& match, wire::Channel& channel, int peerId);
  // Whether the first result of a player is to be believed. If not, the player has gone.
  Task<bool> Believe(Match& match, int peerId, const RealtimePacket& packet);
  Task<> Vacate(Match& match, int peerId);
  // Ends with the duel, or gives up on those who have not answered its first result.
  Task<> AwaitAnswers(std::weak_ptr<Match> duel);
  // Before anybody hears the news that decides the duel, so that a game which goes on to the
  // leaderboard finds its cups moved.
  Task<> Settle(std::vector<CupMove> moves);

  Database& database_;
  Times times_;
  std::unordered_map<std::string, Reservation> reservations_;  // By token hash.
};

}  // namespace ember::server
