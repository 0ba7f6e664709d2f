#include "server/player_session.h"

#include "engine/core/log.h"
#include "server/rate_limit.h"
#include "server/storage/standings.h"
#include "services/protocol/codec.h"

namespace ember::server {
namespace {

constexpr int kRequestBurst = 100;
constexpr int kRequestsPerSecond = 10;
constexpr int kAccountRequestCost = 10;  // They are dear to serve, and the way to guess a password.
constexpr int kMaxListLength = 100;
constexpr char kLeaderboardName[] = "Cups";

int Cost(const BackendRequest& request) {
  const auto* event = std::get_if<LogEventRequest>(&request);
  const bool upgrade = event && event->eventKey == kUpgradeGuestEvent;
  return upgrade || IsSignIn(request) ? kAccountRequestCost : 1;
}

constexpr char kDisplayNameField[] = "displayName";

BackendResponse Invalid(const char* field) {
  return BackendResponse::Refusal(field, refusal::kInvalid);
}

bool IsListLength(int count) { return count >= 1 && count <= kMaxListLength; }

}  // namespace

PlayerSession::PlayerSession(std::shared_ptr<wire::Channel> channel, std::string address,
                             Database& database, Accounts& accounts, Matchmaker& matchmaker)
    : channel_(std::move(channel)),
      address_(std::move(address)),
      database_(database),
      accounts_(accounts),
      matchmaker_(matchmaker) {}

Task<> PlayerSession::Serve() {
  co_await channel_->Accept(wire::Framing::Text);
  try {
    co_await AnswerCalls();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
    // However the connection ended, its search ends with it.
  }
  co_await matchmaker_.Cancel(*channel_);
}

Task<> PlayerSession::AnswerCalls() {
  RateLimit rate(kRequestBurst, kRequestsPerSecond);
  while (true) {
    const std::string text = co_await channel_->Receive();
    const std::optional<wire::Call> call = wire::DecodeCall(text);
    if (!call || !rate.Allow(Cost(call->request))) break;
    BackendResponse response = co_await Answer(*call);
    channel_->Send(wire::Encode(wire::Answer{call->id, std::move(response)}));
  }
}

Task<BackendResponse> PlayerSession::Answer(const wire::Call& call) {
  const BackendRequest& request = call.request;
  if (playerId_.empty() && !IsSignIn(request)) {
    co_return BackendResponse::Refusal("signIn", refusal::kRequired);
  }
  // A display name is mended as any other, with the control characters that it holds. No other
  // text may hold a zero byte, which the libraries behind would cut it short at.
  for (const std::string& field : call.zeroBytesIn) {
    if (field != kDisplayNameField) co_return Invalid(field.c_str());
  }
  try {
    BackendResponse response =
        co_await std::visit([this](const auto& typed) { return Handle(typed); }, request);
    if (IsSignIn(request) && !response.HasErrors() && response.userId != playerId_) {
      co_await matchmaker_.Cancel(*channel_);
      playerId_ = response.userId;
    }
    co_return response;
  } catch (const std::exception& failure) {
    LogFailure("A request failed: {}", failure.what());
    co_return BackendResponse::Refusal("server", refusal::kUnavailable);
  }
}

Task<BackendResponse> PlayerSession::Handle(const DeviceSignInRequest& request) {
  return accounts_.SignIn(request, address_);
}

Task<BackendResponse> PlayerSession::Handle(const PasswordSignInRequest& request) {
  return accounts_.SignIn(request, address_);
}

Task<BackendResponse> PlayerSession::Handle(const SocialConnectRequest& request) {
  return accounts_.Connect(request, playerId_);
}

Task<BackendResponse> PlayerSession::Handle(const RegistrationRequest& request) {
  return accounts_.Register(request, /*guestId=*/{}, address_);
}

Task<BackendResponse> PlayerSession::Handle(const LogEventRequest& request) {
  if (request.eventKey == kUpgradeGuestEvent) co_return co_await UpgradeGuest(request.texts);
  if (request.eventKey != kSubmitScoreEvent) co_return Invalid("eventKey");
  const auto score = request.numbers.find(kScoreAttribute);
  if (score == request.numbers.end()) co_return Invalid(kScoreAttribute);
  co_return co_await SubmitScore(score->second);
}

Task<BackendResponse> PlayerSession::Handle(const LeaderboardRequest& request) {
  if (request.shortCode != kScoreLeaderboard) co_return Invalid("shortCode");
  if (!IsListLength(request.entryCount)) co_return Invalid("entryCount");
  BackendResponse response;
  response.entries = co_await database_.Ask(standings::Top, request.entryCount);
  co_return response;
}

Task<BackendResponse> PlayerSession::Handle(const MatchmakingRequest& request) {
  if (request.matchShortCode != kDuelMatch) co_return Invalid("matchShortCode");
  co_await matchmaker_.Begin(channel_, playerId_, request.skill);
  co_return BackendResponse();
}

Task<BackendResponse> PlayerSession::Handle(const CancelMatchmakingRequest&) {
  co_await matchmaker_.Cancel(*channel_);
  co_return BackendResponse();
}

Task<BackendResponse> PlayerSession::Handle(const PendingMatchesRequest& request) {
  if (request.matchShortCode != kDuelMatch) co_return Invalid("matchShortCode");
  if (!IsListLength(request.maxMatches)) co_return Invalid("maxMatches");
  BackendResponse response;
  if (request.matchGroup == kDuelMatchGroup) {
    response.pendingMatches = co_await matchmaker_.Pending(playerId_, request.maxMatches);
  }
  co_return response;
}

Task<BackendResponse> PlayerSession::UpgradeGuest(TextMap attributes) {
  RegistrationRequest request{attributes["username"], attributes["displayName"],
                              attributes["password"]};
  request.segments["email"] = attributes["email"];
  co_return co_await accounts_.Register(request, playerId_, address_);
}

// The game posts the cups that it has counted itself. Only duels move those on the board, so a post
// that differs is a game that counted otherwise or a forgery, and always worth a line. Either way
// the answer gives the player's own line of the board, so that the game can show what it ranks.
Task<BackendResponse> PlayerSession::SubmitScore(int cups) {
  const PostedCups posted = co_await database_.Ask(standings::Post, playerId_, cups);
  BackendResponse response;
  if (!posted.borneOut) {
    LogFailure("Player {} posted {} cups, where {} are counted", playerId_, cups, posted.counted);
    response = BackendResponse::Refusal(kScoreAttribute, refusal::kUnrecognised);
  } else if (posted.best) {
    channel_->Send(wire::Encode(NewHighScoreMessage{kLeaderboardName, cups}));
  }
  response.entries.push_back(posted.own);
  co_return response;
}

}  // namespace ember::server
