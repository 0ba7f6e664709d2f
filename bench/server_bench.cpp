// Measures the backend over loopback, with the game's own client code: how fast the relay carries
// a thousand duels at once, and how fast the top ten of a million accounts is read. The exit
// status is 1 if a target is missed.

#include <deque>
#include <future>
#include <thread>

#include <soci/soci.h>

#include "engine/core/log.h"
#include "engine/storage/temporary_folder.h"
#include "server/server.h"
#include "services/backend/backend_connection.h"
#include "services/backend/relay_link.h"
#include "services/protocol/secrets.h"

extern "C" const soci::backend_factory* factory_sqlite3();

namespace ember {
namespace {

using namespace std::chrono_literals;
using Timer = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kPlayers = 2000;
constexpr int kSearchersAtOnce = 100;
constexpr int kPacketsEach = 100;
constexpr std::chrono::nanoseconds kPacketInterval = 100ms;
constexpr Milliseconds kRelayTarget = 10ms;

constexpr int kAccounts = 1'000'000;
constexpr int kReaders = 10;
constexpr int kReadsEach = 50;
constexpr Milliseconds kTopTenTarget = 5ms;

template <class T>
T Await(std::promise<T>& promise) {
  std::future<T> future = promise.get_future();
  if (future.wait_for(30s) != std::future_status::ready) throw std::runtime_error("no answer");
  return future.get();
}

class Guest {
 public:
  explicit Guest(const Url& backend)
      : connection_({.url = backend.ToString(), .onMessage = [this](BackendMessage message) {
                       if (auto* found = std::get_if<MatchFoundMessage>(&message)) {
                         match.set_value(*found);
                       }
                     }}) {
    Ask(DeviceSignInRequest{"Guest", wire::NewSecret()});
  }

  BackendResponse Ask(BackendRequest request) {
    const auto answer = std::make_shared<std::promise<BackendResponse>>();
    connection_.Send(request, [answer](BackendResponse response) { answer->set_value(response); });
    BackendResponse response = Await(*answer);
    if (response.HasErrors()) throw std::runtime_error(response.ErrorsJson());
    return response;
  }

  std::promise<MatchFoundMessage> match;

 private:
  BackendConnection connection_;
};

// Prints the spread of `times`, and tells whether 99 % are within the target.
bool Report(std::string_view what, std::vector<Milliseconds> times, Milliseconds target) {
  std::ranges::sort(times);
  const Milliseconds p99 = times.at(times.size() * 99 / 100);
  fmt::print("{}: median {:.2f} ms, 99 % within {:.2f} ms (target {:.0f}), worst {:.2f} ms\n", what,
             times[times.size() / 2].count(), p99.count(), target.count(), times.back().count());
  return p99 <= target;
}

std::vector<std::string> MatchEveryone(const Url& backend) {
  std::vector<std::string> tokens;
  while (tokens.size() < kPlayers) {
    std::deque<Guest> guests;
    for (int i = 0; i < kSearchersAtOnce; ++i) {
      guests.emplace_back(backend).Ask(MatchmakingRequest{kDuelMatch});
    }
    for (Guest& guest : guests) tokens.push_back(Await(guest.match).accessToken);
  }
  return tokens;
}

bool MeasureRelay(const Url& backend) {
  constexpr int kPackets = kPlayers * kPacketsEach;
  // A packet's op code is its number.
  std::vector<Timer::time_point> sentAt(kPackets);
  std::vector<Milliseconds> delays;
  delays.reserve(kPackets);
  std::promise<void> allSeated;
  std::promise<void> allArrived;
  int seated = 0;
  const RealtimeCallbacks callbacks{.onPlayerConnected =
                                        [&](int) {
                                          if (++seated == kPlayers) allSeated.set_value();
                                        },
                                    .onPacket =
                                        [&](const RealtimePacket& packet) {
                                          delays.push_back(Timer::now() - sentAt.at(packet.opCode));
                                          if (delays.size() == kPackets) allArrived.set_value();
                                        }};

  const auto network = std::make_shared<NetworkThread>();
  std::deque<RelayLink> links;
  for (const std::string& token : MatchEveryone(backend)) {
    links.emplace_back(network, backend, token, callbacks);
  }
  Await(allSeated);

  const Timer::time_point start = Timer::now();
  for (int i = 0; i < kPackets; ++i) {
    std::this_thread::sleep_until(start + kPacketInterval / kPlayers * i);
    sentAt[i] = Timer::now();
    links[i % kPlayers].Send(i, PacketData().SetFloat(1, 0.5f));
  }
  const std::chrono::duration<double> elapsed = Timer::now() - start;
  allArrived.get_future().wait_for(5s);
  network->Stop();

  const size_t lost = kPackets - delays.size();
  fmt::print("{} duels, {} packets in {:.1f} s, {} lost\n", kPlayers / 2, kPackets, elapsed.count(),
             lost);
  return Report("relay", delays, kRelayTarget) && lost == 0;
}

void AddAccounts(const std::string& database) {
  soci::session sql(*factory_sqlite3(), fmt::format("db=\"{}\"", database));
  sql << "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :count) "
         "INSERT INTO players (id, display_name) SELECT printf('%024x', i), 'Pilot ' || i FROM n",
      soci::use(kAccounts);
  sql << "INSERT INTO standings (player_id, cups) SELECT id, rowid * 7919 % 4001 FROM players";
}

bool MeasureTopTen(const Url& backend) {
  std::vector<Milliseconds> times;
  for (int reader = 0; reader < kReaders; ++reader) {
    Guest guest(backend);
    for (int i = 0; i < kReadsEach; ++i) {
      const Timer::time_point start = Timer::now();
      if (guest.Ask(LeaderboardRequest{kScoreLeaderboard, 10}).entries.size() != 10) return false;
      times.push_back(Timer::now() - start);
    }
  }
  return Report(fmt::format("top ten of {} accounts", kAccounts), times, kTopTenTarget);
}

bool MeasureAll() {
  const TemporaryFolder folder;
  const server::Options options{
      .port = 0, .database = folder.Path() / "bench.db", .joinTime = 2min};
  const server::Server server(options);
  const Url backend{.host = options.listenAddress, .port = server.Port()};
  const bool relayOk = MeasureRelay(backend);
  AddAccounts(options.database);
  return MeasureTopTen(backend) && relayOk;
}

}  // namespace
}  // namespace ember

int main() try {
  ember::server::AllowManyConnections();
  return ember::MeasureAll() ? 0 : 1;
} catch (const std::exception& failure) {
  ember::LogFailure("{}", failure.what());
  return 1;
}
