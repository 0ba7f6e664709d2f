#include "server/matchmaker.h"

#include <algorithm>

#include "engine/core/log.h"
#include "services/protocol/codec.h"
#include "services/protocol/secrets.h"

namespace ember::server {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kRoundInterval{100};
constexpr auto kLitterInterval = 5s;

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
  const std::vector<Search> waiting = co_await database_.Ask(searches::Waiting, serverId_);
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
    if (seekers_.empty() && proposals_.empty()) continue;
    try {
      co_await Round();
    } catch (const std::exception& failure) {
      LogFailure("Matchmaking failed: {}", failure.what());
      GiveUpEverything();
    }
  }
}

// Nobody is left waiting on a queue in an unknown state. Under a new id, the old rows lapse, and
// so do the proposals, which no server can then take up.
void Matchmaker::GiveUpEverything() {
  while (!seekers_.empty()) Conclude(seekers_.begin()->first, MatchNotFoundMessage{kDuelMatch});
  for (const auto& [id, tickets] : std::exchange(proposals_, {})) relay_.CancelMatch(tickets);
  serverId_ = wire::NewId();
}

Task<> Matchmaker::Round() {
  co_await database_.Ask(searches::Tend, serverId_);
  if (Clock::now() - lastLitter_ > kLitterInterval) {
    lastLitter_ = Clock::now();
    co_await database_.Ask(searches::Litter);
  }
  co_await PairUp();
  co_await FollowProposals();
  co_await AnnounceMatches();
  co_await ForgetVanished();
  co_await GiveUpOverdue();
}

Matchmaker::Seekers::iterator Matchmaker::Find(const wire::Channel& channel) {
  return std::ranges::find(seekers_, &channel,
                           [](const auto& entry) { return entry.second.channel.get(); });
}

// Each of this server's searches, the longest waiting first, is paired with the longest-waiting
// other search, here or elsewhere. A player has one search at most, so none of them waits for
// long while anybody else searches.
Task<> Matchmaker::PairUp() {
  std::vector<Search> waiting = co_await database_.Ask(searches::Waiting, serverId_);
  while (true) {
    const auto ours = std::ranges::find(waiting, serverId_, &Search::serverId);
    if (ours == waiting.end()) break;
    const Search search = std::move(*ours);
    waiting.erase(ours);
    const auto partner = std::ranges::find_if(
        waiting, [&](const Search& other) { return other.player.id != search.player.id; });
    if (partner == waiting.end()) continue;
    const Search other = std::move(*partner);
    waiting.erase(partner);
    co_await Propose(search, other);
  }
}

Task<> Matchmaker::Propose(const Search& first, const Search& second) {
  MatchFoundMessage match{wire::NewId(), settings_.relayHost, settings_.relayPort};
  std::vector<Relay::Ticket> tickets;
  for (const Search* search : {&first, &second}) {
    match.participants.push_back(search->player);
    match.participants.back().peerId = static_cast<int>(match.participants.size());
    tickets.push_back({search->tokenHash, search->player.id});
  }
  const std::string text = wire::Encode(match);

  // The seats come first: another server may send its player over as soon as the match is sealed.
  relay_.OpenMatch(match.matchId, tickets);
  if (co_await database_.Ask(searches::Propose, serverId_, match.matchId, first, second, text)) {
    proposals_[match.matchId] = tickets;
  } else {
    relay_.CancelMatch(tickets);
  }
}

// A sealed proposal has become a match; one that has gone was undone, and its seats go with it.
Task<> Matchmaker::FollowProposals() {
  if (proposals_.empty()) co_return;
  const auto standing = co_await database_.Ask(searches::Proposals, serverId_);
  std::erase_if(proposals_, [&](const auto& entry) {
    const auto found = standing.find(entry.first);
    if (found == standing.end()) relay_.CancelMatch(entry.second);
    return found == standing.end() || found->second;
  });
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

// A search that has left the queue without a match gave way to a newer one of the same player, or
// was in a proposal that the partner's server never took up, and so had gone with that server.
// The second kind is put back when it had been taken up; only a search that was not is dropped.
Task<> Matchmaker::ForgetVanished() {
  const std::vector<std::string> present = co_await database_.Ask(searches::Present, serverId_);
  std::vector<std::string> vanished;
  for (const auto& [id, seeker] : seekers_) {
    if (std::ranges::find(present, id) == present.end()) vanished.push_back(id);
  }
  for (const std::string& id : vanished) Conclude(id, MatchNotFoundMessage{kDuelMatch});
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
