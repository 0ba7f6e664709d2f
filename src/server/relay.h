// Carries packets between the players of each match. What is said before a player arrives is kept
// for them, so nobody has to wait for anybody.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/workers.h"

namespace ember::server {

class Relay {
 public:
  explicit Relay(std::chrono::milliseconds joinTime) : joinTime_(joinTime) {}

  // Lays one seat for each token. Peer ids count from 1, in this order.
  void OpenMatch(const std::vector<std::string>& tokenHashes);
  // Takes back the seats of a match that did not come about.
  void CancelMatch(const std::vector<std::string>& tokenHashes);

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

  std::chrono::milliseconds joinTime_;
  std::unordered_map<std::string, Reservation> reservations_;  // By token hash.
};

}  // namespace ember::server
