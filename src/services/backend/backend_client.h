// The game's client of the backend. It connects when first used and stays connected, signing the
// player in again after an outage. Answers and events arrive on the frame loop.
//
//   Backend().Send(*this, LeaderboardRequest{kScoreLeaderboard, 10},
//                  [this](const BackendResponse& response) { ... });
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "services/http/url.h"
#include "services/protocol/endpoints.h"
#include "services/protocol/messages.h"

namespace ember {

class BackendConnection;
class DeviceSecret;

// "wss://host:port". Without it the backend is on loopback, inside this game if need be.
inline constexpr char kBackendUrlSetting[] = "BackendUrl";
// Replaces kDefaultBackendPort for that local backend.
inline constexpr char kLocalBackendPortSetting[] = "LocalBackendPort";

struct LocalServerConfig {
  uint16_t port;
  std::filesystem::path database;
  std::string socialProvider;
  std::string trustedCertificates;
};

class BackendClient : public Referable {
 public:
  // Set by a program that can host the backend (see apps/local_backend.h). It is called off the
  // frame loop whenever nothing answers on the local port, and gives the server, or null.
  static inline std::function<std::shared_ptr<void>(const LocalServerConfig&)> startLocalServer;

  BackendClient();
  ~BackendClient() override;

  // `done` runs once, in a later frame, unless its owner is gone by then. With the backend down or
  // slow the answer is an error; a sign-in that fails so is not repeated.
  void Send(Owner owner, BackendRequest request, std::function<void(const BackendResponse&)> done);

  // Calls `done` once connected, or once a fresh attempt to connect has failed.
  void AfterAttempt(Owner owner, std::function<void()> done);

  // Whether the backend is the one that the games on this machine host for each other.
  bool IsLocal() const { return local_; }
  bool IsAvailable() const { return available_; }
  bool IsAuthenticated() const { return authenticated_; }
  // Of the player who last signed in; it outlasts an outage.
  const std::string& PlayerId() const { return playerId_; }
  std::string HealthUrl() const;

  // After the first attempt, and then on every change. A search ends, without a message, when the
  // backend becomes unavailable.
  Event<bool> onAvailability;
  // With the player's id, after every sign-in, including those that follow an outage.
  Event<const std::string&> onAuthenticated;
  Event<const MatchFoundMessage&> onMatchFound;
  Event<const MatchNotFoundMessage&> onMatchNotFound;
  Event<const MatchUpdatedMessage&> onMatchUpdated;
  Event<const NewHighScoreMessage&> onNewHighScore;

 private:
  friend class RealtimeSession;

  void OnAvailability(bool available);
  void OnSignedIn(const std::string& playerId);
  void Raise(MatchFoundMessage message);
  void Raise(const MatchNotFoundMessage& message) { onMatchNotFound(message); }
  void Raise(const MatchUpdatedMessage& message) { onMatchUpdated(message); }
  void Raise(const NewHighScoreMessage& message) { onNewHighScore(message); }

  Url url_;
  std::unique_ptr<DeviceSecret> deviceSecret_;
  std::unique_ptr<BackendConnection> connection_;
  bool local_ = false;
  bool available_ = false;
  bool authenticated_ = false;
  std::string playerId_;
};

BackendClient& Backend();

}  // namespace ember
