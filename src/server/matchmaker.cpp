#include "server/matchmaker.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "services/protocol/codec.h"
#include "services/protocol/secrets.h"

namespace ember::server {
namespace {

constexpr std::chrono::milliseconds kRoundInterval{100};

// Takes the other player nearest in skill out of `waiting`; among equals, the longest waiting.
std::optional<Search> TakePartner(std::vector<Search>& waiting, const Search& search) {
  const auto unfitness = [&](const Search& other) {
    return std::pair(other.player.id == search.player.id,
                     std::abs(int64_t{other.skill} - search.skill));
  };
  const auto best = std::ranges::min_element(waiting, {}, unfitness);
  if (best == waiting.end() || best->player.id == search.player.id) return std::nullopt;
  Search partner = std::move(*best);
  waiting.erase(best);
  return partner;
}

}  // namespace

Matchmaker::Matchmaker(Database& database, Relay& relay, Settings settings)
    : database_(database),
      relay_(relay),
      settings_(std::move(settings)),
      serverId_(wire::NewId()) {}

Task<> Matchmaker::Begin(std::shared_ptr<wire::Channel> channel, std::string playerId, int skill) {
  const Clock::time_point deadline = Clock::now() + settings_.searchTime;
  if (const auto known = Find(*channel); known != seekers_.end()) {
    known->second.deadline = deadline;
    co_return;
  }
  const std::string token = wire::NewSecret();
  const Search search{wire::NewId(), serverId_, {.id = playerId}, skill, wire::Digest(token)};
  // Answers come in the order asked, so no round can see the search before the next line has run.
  co_await database_.Ask(searches::Add, search);
  seekers_[search.id] = {channel, token, deadline};
  channel->Send(wire::Encode(MatchUpdatedMessage{kDuelMatch}));
}

Task<> Matchmaker::Cancel(const wire::Channel& channel) {
  const auto seeker = Find(channel);
  if (seeker == seekers_.end()) co_return;
  const std::string id = seeker->first;
  if (co_await database_.Ask(searches::Withdraw, id)) seekers_.erase(id);
}

Task<std::vector<PendingMatch>> Matchmaker::Pending(std::string playerId, size_t maxCount) {
  const std::vector<Search> waiting = co_await database_.Ask(searches::Waiting);
  std::vector<PendingMatch> pending;
  for (const Search& search : waiting) {
    if (pending.size() == maxCount) break;
    if (search.player.id != playerId) pending.push_back({search.id, search.skill});
  }
  co_return pending;
}

Task<> Matchmaker::Run() {
  while (true) {
    co_await Sleep(kRoundInterval);
    if (seekers_.empty()) continue;
    try {
      co_await database_.Ask(searches::Tend, serverId_);
      co_await PairUp();
      co_await AnnounceMatches();
      co_await GiveUpOverdue();
    } catch (const std::exception& failure) {
      LogFailure("Matchmaking failed: {}", failure.what());
      // Nobody is left waiting on a queue in an unknown state. Under a new id, the old rows lapse.
      while (!seekers_.empty()) Conclude(seekers_.begin()->first, MatchNotFoundMessage{kDuelMatch});
      serverId_ = wire::NewId();
    }
  }
}

Matchmaker::Seekers::iterator Matchmaker::Find(const wire::Channel& channel) {
  return std::ranges::find(seekers_, &channel,
                           [](const auto& entry) { return entry.second.channel.get(); });
}

Task<> Matchmaker::PairUp() {
  std::vector<Search> waiting = co_await database_.Ask(searches::Waiting);
  while (true) {
    const auto ours = std::ranges::find(waiting, serverId_, &Search::serverId);
    if (ours == waiting.end()) break;
    const Search search = std::move(*ours);
    waiting.erase(ours);
    const std::optional<Search> partner = TakePartner(waiting, search);
    if (partner) co_await MakeMatch(search, *partner);
  }
}

Task<> Matchmaker::MakeMatch(const Search& first, const Search& second) {
  MatchFoundMessage match{wire::NewId(), settings_.relayHost, settings_.relayPort};
  std::vector<Relay::Ticket> tickets;
  for (const Search* search : {&first, &second}) {
    match.participants.push_back(search->player);
    match.participants.back().peerId = match.participants.size();
    tickets.push_back({search->tokenHash, search->player.id});
  }
  const std::string text = wire::Encode(match);

  // The seats come first: another server may send its player over as soon as the claim holds.
  relay_.OpenMatch(tickets);
  const bool claimed = co_await database_.Ask(searches::Claim, first.id, second.id, text);
  if (!claimed) relay_.CancelMatch(tickets);
}

Task<> Matchmaker::AnnounceMatches() {
  const auto matches = co_await database_.Ask(searches::Collect, serverId_);
  for (const auto& [id, text] : matches) {
    if (!seekers_.contains(id)) continue;
    std::optional<BackendMessage> decoded = wire::DecodeMessage(text);
    auto* match = decoded ? std::get_if<MatchFoundMessage>(&*decoded) : nullptr;
    if (!match) {
      // One bad row costs only its own seeker the match, not everyone waiting.
      LogFailure("Matchmaking: the match for {} cannot be read", id);
      Conclude(id, MatchNotFoundMessage{kDuelMatch});
      continue;
    }
    match->accessToken = seekers_.at(id).token;
    Conclude(id, *match);
  }
}

Task<> Matchmaker::GiveUpOverdue() {
  std::vector<std::string> overdue;
  for (const auto& [id, seeker] : seekers_) {
    if (seeker.deadline <= Clock::now()) overdue.push_back(id);
  }
  for (const std::string& id : overdue) {
    const bool withdrawn = co_await database_.Ask(searches::Withdraw, id);
    if (withdrawn) Conclude(id, MatchNotFoundMessage{kDuelMatch});
  }
}

void Matchmaker::Conclude(const std::string& searchId, const BackendMessage& outcome) {
  if (const auto seeker = seekers_.extract(searchId)) {
    seeker.mapped().channel->Send(wire::Encode(outcome));
  }
}

}  // namespace ember::server
