// One game's connection to the backend: who is signed in on it, and the answer to each request.
// Requests are answered one at a time, so a leaderboard read sees the score posted just before it.
#pragma once

#include <memory>
#include <string>

#include "server/accounts.h"
#include "server/matchmaker.h"
#include "services/protocol/codec.h"

namespace ember::server {

class PlayerSession {
 public:
  // `address` is the one that the game connects from.
  PlayerSession(std::shared_ptr<wire::Channel> channel, std::string address, Database& database,
                Accounts& accounts, Matchmaker& matchmaker);

  // Until the game goes away or misbehaves.
  Task<> Serve();

 private:
  Task<> AnswerCalls();
  Task<BackendResponse> Answer(const wire::Call& call);

  Task<BackendResponse> Handle(const DeviceSignInRequest& request);
  Task<BackendResponse> Handle(const PasswordSignInRequest& request);
  Task<BackendResponse> Handle(const SocialConnectRequest& request);
  Task<BackendResponse> Handle(const RegistrationRequest& request);
  Task<BackendResponse> Handle(const LogEventRequest& request);
  Task<BackendResponse> Handle(const LeaderboardRequest& request);
  Task<BackendResponse> Handle(const MatchmakingRequest& request);
  Task<BackendResponse> Handle(const CancelMatchmakingRequest& request);
  Task<BackendResponse> Handle(const PendingMatchesRequest& request);

  Task<BackendResponse> UpgradeGuest(TextMap attributes);
  Task<BackendResponse> SubmitScore(int cups);

  std::shared_ptr<wire::Channel> channel_;
  std::string address_;
  Database& database_;
  Accounts& accounts_;
  Matchmaker& matchmaker_;
  std::string playerId_;  // Empty until somebody signs in.
};

}  // namespace ember::server
