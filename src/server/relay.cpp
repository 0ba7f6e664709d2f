#include "server/relay.h"

#include "server/rate_limit.h"
#include "services/protocol/endpoints.h"
#include "services/protocol/packet.h"
#include "services/protocol/secrets.h"

namespace ember::server {
namespace {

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

struct Relay::Match {
  struct Seat {
    std::shared_ptr<wire::Channel> channel;
    std::vector<std::string> backlog;
    bool vacated = false;
  };

  void Join(int peerId, std::shared_ptr<wire::Channel> channel) {
    Seat& seat = seats[peerId - 1];
    for (std::string& notice : std::exchange(seat.backlog, {})) channel->Send(std::move(notice));
    seat.channel = std::move(channel);
    TellOthers({Notice::Joined, peerId});
  }

  void Leave(int peerId) {
    seats[peerId - 1] = {.vacated = true};
    TellOthers({Notice::Left, peerId});
  }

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

  // Ends when the player sends too much, or something that is not a packet.
  Task<> Forward(wire::Channel& channel, int peerId) {
    RateLimit rate(kPacketBurst, kPacketsPerSecond);
    while (true) {
      const std::string packet = co_await channel.Receive();
      if (!rate.Allow() || !HasRoom()) break;
      if (packet.size() > wire::kMaxPacketBytes || !wire::DecodePacket(packet)) break;
      TellOthers({Notice::Sent, peerId, packet});
    }
  }

  std::vector<Seat> seats;
};

void Relay::OpenMatch(const std::vector<std::string>& tokenHashes) {
  const auto match = std::make_shared<Match>();
  for (const std::string& hash : tokenHashes) {
    match->seats.emplace_back();
    reservations_[hash] = {match, static_cast<int>(match->seats.size()), Clock::now() + joinTime_};
  }
}

void Relay::CancelMatch(const std::vector<std::string>& tokenHashes) {
  for (const std::string& hash : tokenHashes) reservations_.erase(hash);
}

Task<> Relay::Serve(std::shared_ptr<wire::Channel> channel, std::string token) {
  const auto reservation = reservations_.extract(wire::Digest(token));
  if (!reservation) co_return co_await channel->Reply(kForbidden, "no such seat\n");

  Match& match = *reservation.mapped().match;
  const int peerId = reservation.mapped().peerId;
  match.Join(peerId, channel);
  try {
    co_await channel->Accept(wire::Framing::Binary);
    co_await match.Forward(*channel, peerId);
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
    // However the connection ended, the player has left.
  }
  match.Leave(peerId);
}

Task<> Relay::WatchForAbsentees() {
  while (true) {
    co_await Sleep(kWatchInterval);
    std::erase_if(reservations_, [now = Clock::now()](const auto& entry) {
      const Reservation& reservation = entry.second;
      if (now < reservation.deadline) return false;
      reservation.match->Leave(reservation.peerId);
      return true;
    });
  }
}

}  // namespace ember::server
