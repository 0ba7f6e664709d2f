// Everything that the game and the backend say to each other: requests, the answer to a request,
// and the messages that the backend sends unasked. See docs/protocol.md.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace ember {

inline constexpr char kUpgradeGuestEvent[] = "upgradeGuestAccount";
inline constexpr char kSubmitScoreEvent[] = "SUBMIT_SCORE";
inline constexpr char kScoreAttribute[] = "SCORE";
inline constexpr char kScoreLeaderboard[] = "SCORE_LEADERBOARD";
inline constexpr char kDuelMatch[] = "PVP_MATCH";
inline constexpr char kDuelMatchGroup[] = "group1";
inline constexpr char kSocialIdKey[] = "FB";

using TextMap = std::map<std::string, std::string>;

// Requests.

struct DeviceSignInRequest {
  std::string displayName;
  std::string deviceSecret;  // The client fills this in.
};

struct PasswordSignInRequest {
  std::string userName;
  std::string password;
};

struct SocialConnectRequest {
  std::string accessToken;
  bool doNotLinkToCurrentPlayer = false;
  bool switchIfPossible = false;
  bool syncDisplayName = false;
};

struct RegistrationRequest {
  std::string userName;
  std::string displayName;
  std::string password;
  TextMap segments;
};

// A custom event. The typed request of an event derives from this.
struct LogEventRequest {
  std::string eventKey;
  TextMap texts;
  std::map<std::string, int> numbers;
};

struct LeaderboardRequest {
  std::string shortCode;
  int entryCount = 0;
};

struct MatchmakingRequest {
  std::string matchShortCode;
  int skill = 0;
};

struct CancelMatchmakingRequest {};

struct PendingMatchesRequest {
  std::string matchGroup;
  std::string matchShortCode;
  int maxMatches = 0;
};

using BackendRequest =
    std::variant<DeviceSignInRequest, PasswordSignInRequest, SocialConnectRequest,
                 RegistrationRequest, LogEventRequest, LeaderboardRequest, MatchmakingRequest,
                 CancelMatchmakingRequest, PendingMatchesRequest>;

inline bool IsSignIn(const BackendRequest& request) {
  return std::holds_alternative<DeviceSignInRequest>(request) ||
         std::holds_alternative<PasswordSignInRequest>(request) ||
         std::holds_alternative<SocialConnectRequest>(request) ||
         std::holds_alternative<RegistrationRequest>(request);
}

// Answers.

// Why something was refused: the values of `BackendResponse::errors`.
namespace refusal {
inline constexpr char kInvalid[] = "INVALID";
inline constexpr char kTaken[] = "TAKEN";
inline constexpr char kUnrecognised[] = "UNRECOGNISED";
inline constexpr char kRequired[] = "REQUIRED";
inline constexpr char kUnavailable[] = "UNAVAILABLE";
}  // namespace refusal

struct LeaderboardEntry {
  int rank = 0;
  std::string userName;  // The player's display name.
  int score = 0;
  TextMap externalIds;
};

struct PendingMatch {
  std::string id;
  int skill = 0;
};

struct BackendResponse {
  static BackendResponse Refusal(std::string subject, std::string reason) {
    return {.errors = {{std::move(subject), std::move(reason)}}};
  }

  bool HasErrors() const { return !errors.empty(); }
  std::string ErrorsJson() const;

  TextMap errors;  // What was wrong, and why: {"userName": "TAKEN"}.
  std::string userId;
  std::string displayName;
  std::vector<LeaderboardEntry> entries;
  std::vector<PendingMatch> pendingMatches;
};

// Messages.

struct MatchParticipant {
  std::string id;
  std::string displayName;
  int peerId = 0;
  TextMap externalIds;
};

struct MatchFoundMessage {
  std::string matchId;
  std::string host;
  int port = 0;
  std::string accessToken;  // Opens this player's seat at the relay, once.
  std::vector<MatchParticipant> participants;
};

struct MatchNotFoundMessage {
  std::string matchShortCode;
};

// The player's search has entered the queue.
struct MatchUpdatedMessage {
  std::string matchShortCode;
};

struct NewHighScoreMessage {
  std::string leaderboardName;
  int score = 0;
};

using BackendMessage =
    std::variant<MatchFoundMessage, MatchNotFoundMessage, MatchUpdatedMessage, NewHighScoreMessage>;

}  // namespace ember
