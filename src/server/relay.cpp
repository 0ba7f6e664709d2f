#include "server/relay.h"

#include "engine/core/log.h"
#include "server/duel_referee.h"
#include "server/rate_limit.h"
#include "server/storage/searches.h"
#include "services/protocol/endpoints.h"
#include "services/protocol/packet.h"
#include "services/protocol/secrets.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace ember::server {
namespace {

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;
using wire::Notice;

constexpr unsigned kForbidden = 403;
constexpr std::chrono::milliseconds kWatchInterval{250};

// Several packets a frame are fine. A whole burst still fits the partner's queue, so that a flood
// costs only the sender their seat.
constexpr int kPacketBurst = 600;
constexpr int kPacketsPerSecond = 240;
constexpr size_t kMaxBacklog = kPacketBurst + 100;

}  // namespace

struct Relay::Match : std::enable_shared_from_this<Match> {
  struct Seat {
    std::string playerId;
    std::shared_ptr<wire::Channel> channel;
    std::vector<std::string> backlog;
    bool vacated = false;
    bool spoke = false;        // A result has come from the player.
    bool disbelieved = false;  // It was not believed.
  };

  Match(std::string id, const std::vector<Ticket>& tickets)
      : id(std::move(id)), referee(tickets.size()) {
    for (const Ticket& ticket : tickets) seats.push_back({.playerId = ticket.playerId});
  }

  void Join(int peerId, std::shared_ptr<wire::Channel> channel) {
    Seat& seat = seats[peerId - 1];
    for (std::string& notice : std::exchange(seat.backlog, {})) channel->Send(std::move(notice));
    seat.channel = std::move(channel);
    TellOthers({Notice::Joined, peerId});
  }

  void Leave(int peerId) {
    Seat& seat = seats[peerId - 1];
    seat.channel.reset();
    seat.backlog = {};
    seat.vacated = true;
    referee.Leave(peerId - 1);
  }

  void Hear(int peerId, const RealtimePacket& packet) { referee.Hear(peerId - 1, packet); }

  void TellOthers(const Notice& notice) {
    for (Seat& seat : seats) {
      if (&seat == &seats[notice.peerId - 1] || seat.vacated) continue;
      if (seat.channel) {
        seat.channel->Send(wire::EncodeNotice(notice));
      } else {
        seat.backlog.push_back(wire::EncodeNotice(notice));
      }
    }
  }

  bool HasRoom() const {
    return std::ranges::all_of(seats, [](const Seat& s) { return s.backlog.size() < kMaxBacklog; });
  }

  // The moves of the duel, the first time that they are known.
  std::optional<std::vector<CupMove>> Decide() {
    const std::optional<DuelReferee::Verdict> verdict = settled ? std::nullopt : referee.Decide();
    if (!verdict) return std::nullopt;
    settled = true;
    std::vector<CupMove> moves;
    for (size_t side = 0; side < seats.size(); ++side) {
      if (const auto outcome = (*verdict)[side]) moves.push_back({seats[side].playerId, *outcome});
    }
    return moves;
  }

  std::string id;
  Clock::time_point made = Clock::now();
  std::vector<Seat> seats;
  DuelReferee referee;
  bool settled = false;
  // Runs from the first result. Going with the match, it ends the wait for the answers.
  std::optional<asio::steady_timer> answerTimer;
};

void Relay::OpenMatch(const std::string& matchId, const std::vector<Ticket>& tickets) {
  const auto match = std::make_shared<Match>(matchId, tickets);
  for (int peerId = 1; const Ticket& ticket : tickets) {
    reservations_[ticket.tokenHash] = {match, peerId++, Clock::now() + times_.join};
  }
}

void Relay::CancelMatch(const std::vector<Ticket>& tickets) {
  for (const Ticket& ticket : tickets) reservations_.erase(ticket.tokenHash);
}

Task<> Relay::Serve(std::shared_ptr<wire::Channel> channel, std::string token) {
  const auto reservation = reservations_.extract(wire::Digest(token));
  if (!reservation) co_return co_await channel->Reply(kForbidden, "no such seat\n");

  Match& match = *reservation.mapped().match;
  const int peerId = reservation.mapped().peerId;
  // A player whose newer search or match has ended this duel has no seat in it.
  bool current = false;
  try {
    current = co_await database_.Ask(duels::IsCurrent, match.seats[peerId - 1].playerId, match.id);
  } catch (const std::exception& failure) {
    LogFailure("A seat could not be checked: {}", failure.what());
  }
  if (!current) {
    co_await Vacate(match, peerId);
    co_return co_await channel->Reply(kForbidden, "no such seat\n");
  }
  match.Join(peerId, channel);
  try {
    co_await channel->Accept(wire::Framing::Binary);
    co_await Forward(match, *channel, peerId);
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
    // However the connection ended, the player has left.
  }
  co_await Vacate(match, peerId);
}

// Ends when the player sends too much, or something that is not a packet.
Task<> Relay::Forward(Match& match, wire::Channel& channel, int peerId) {
  RateLimit rate(kPacketBurst, kPacketsPerSecond);
  while (true) {
    const std::string bytes = co_await channel.Receive();
    if (!rate.Allow() || !match.HasRoom() || bytes.size() > wire::kMaxPacketBytes) break;
    const std::optional<RealtimePacket> packet = wire::DecodePacket(bytes);
    if (!packet) break;
    Match::Seat& seat = match.seats[peerId - 1];
    if (packet->opCode == kDuelResultOpCode) {
      if (seat.disbelieved) continue;
      if (!std::exchange(seat.spoke, true) && !co_await Believe(match, peerId, *packet)) {
        seat.disbelieved = true;
        match.referee.Leave(peerId - 1);
        if (auto moves = match.Decide()) co_await Settle(*std::move(moves));
        continue;
      }
    }
    match.Hear(peerId, *packet);
    if (auto moves = match.Decide()) co_await Settle(*std::move(moves));
    if (!match.answerTimer && match.referee.AwaitsAnswer()) {
      const auto executor = co_await asio::this_coro::executor;
      match.answerTimer.emplace(executor, times_.answer);
      asio::co_spawn(executor, AwaitAnswers(match.weak_from_this()), asio::detached);
    }
    match.TellOthers({Notice::Sent, peerId, bytes});
  }
}

// A win is no sooner possible than the shortest battle after the match: the opening alone takes
// 5.5 s, and every battle waits 3 s more before its last wave or its boss can end it.
Task<bool> Relay::Believe(Match& match, int peerId, const RealtimePacket& packet) {
  const std::string& playerId = match.seats[peerId - 1].playerId;
  bool current = false;
  try {
    current = co_await database_.Ask(duels::Release, playerId, match.id);
  } catch (const std::exception& failure) {
    LogFailure("A result could not be checked: {}", failure.what());
  }
  const bool win = ReadDuelResult(packet.data.GetString(kDuelResultOpCode)) == DuelOutcome::Win;
  const auto taken =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - match.made);
  if (current && !(win && taken < times_.shortestBattle)) co_return true;
  Log("Player {} claimed a result that is not believed: {}", playerId,
      current ? fmt::format("a win {} ms after the match", taken.count())
              : std::string("their duel had ended"));
  co_return false;
}

Task<> Relay::Vacate(Match& match, int peerId) {
  match.Leave(peerId);
  if (auto moves = match.Decide()) co_await Settle(*std::move(moves));
  match.TellOthers({Notice::Left, peerId});
}

// Holds no share of the match while it waits, so that the match going ends the wait.
Task<> Relay::AwaitAnswers(std::weak_ptr<Match> duel) {
  asio::steady_timer* timer = nullptr;
  if (const std::shared_ptr<Match> match = duel.lock()) {
    auto& answerTimer = match->answerTimer;
    if (answerTimer) timer = &*answerTimer;
  }
  if (!timer) co_return;
  boost::system::error_code cancelled;
  co_await timer->async_wait(asio::redirect_error(asio::use_awaitable, cancelled));

  const std::shared_ptr<Match> match = duel.lock();
  if (cancelled || !match) co_return;
  match->referee.EndGrace();
  if (auto moves = match->Decide()) co_await Settle(*std::move(moves));
}

Task<> Relay::Settle(std::vector<CupMove> moves) {
  if (moves.empty()) co_return;
  try {
    co_await database_.Ask(standings::Settle, moves);
  } catch (const std::exception& failure) {
    LogFailure("A duel's cups were not moved: {}", failure.what());
  }
}

Task<> Relay::WatchForAbsentees() {
  while (true) {
    co_await Sleep(kWatchInterval);
    std::vector<Reservation> absent;
    std::erase_if(reservations_, [&, now = Clock::now()](const auto& entry) {
      if (now < entry.second.deadline) return false;
      absent.push_back(entry.second);
      return true;
    });
    for (const Reservation& reservation : absent) {
      co_await Vacate(*reservation.match, reservation.peerId);
    }
  }
}

}  // namespace ember::server
