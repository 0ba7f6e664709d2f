// Measures the backend over loopback, with the game's own client code: how fast the relay carries
// a thousand duels at once, how fast the top ten of a million accounts is read, and how fast a
// player signs in with a password while another address floods the server with them. The exit
// status is 1 if a target is missed.

#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include <soci/soci.h>

#include "engine/core/log.h"
#include "engine/storage/temporary_folder.h"
#include "server/crowd.h"
#include "server/server.h"
#include "services/backend/backend_connection.h"
#include "services/backend/relay_link.h"
#include "services/protocol/secrets.h"

// Declared by hand with C linkage, for AddAccounts to open its own session on the database file.
extern "C" const soci::backend_factory* factory_sqlite3();

namespace ember {
namespace {

using namespace std::chrono_literals;
using Timer = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kPlayers = 2000;
// Must be even, since a duel takes two and each batch waits until all its guests are matched. It
// must also divide kPlayers, or MatchEveryone would return more tokens than there are seats to
// count.
constexpr int kSearchersAtOnce = 100;
constexpr int kPacketsEach = 100;
// In nanoseconds because MeasureRelay divides it by kPlayers in whole numbers: 100 ms / 2,000 is
// 50,000 ns, but would be 0 if counted in milliseconds.
constexpr std::chrono::nanoseconds kPacketInterval = 100ms;
constexpr Milliseconds kRelayTarget = 10ms;

constexpr int kAccounts = 1'000'000;
constexpr int kReaders = 10;
constexpr int kReadsEach = 50;
constexpr Milliseconds kTopTenTarget = 5ms;

// One address's allowance of connections, each registering and signing in as fast as the server
// lets it, and connecting again when it is hung up on; for a bounded time.
constexpr int kFloodConnections = 64;
constexpr auto kFloodPause = 50ms;
constexpr std::chrono::milliseconds kFloodTime = 6s;
constexpr int kHonestSignIns = 9;  // Within the honest address's own allowance.
constexpr auto kHonestPause = 500ms;
constexpr Milliseconds kSignInTarget = 500ms;

// Works once for each promise, since a second get_future throws. An answer that takes over 30 s
// ends the whole benchmark through main's handler.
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
                       // Other kinds of message are ignored. A promise can be set only once, so a
                       // guest may be matched only once.
                       if (auto* found = std::get_if<MatchFoundMessage>(&message)) {
                         match.set_value(*found);
                       }
                     }}) {
    Ask(DeviceSignInRequest{"Guest", wire::NewSecret()});
  }

  BackendResponse Ask(BackendRequest request) {
    // Shared with the callback, so that an answer which comes after Await has given up still finds
    // a live promise to set.
    const auto answer = std::make_shared<std::promise<BackendResponse>>();
    connection_.Send(request, [answer](BackendResponse response) { answer->set_value(response); });
    BackendResponse response = Await(*answer);
    if (response.HasErrors()) throw std::runtime_error(response.ErrorsJson());
    return response;
  }

  std::promise<MatchFoundMessage> match;

 private:
  // Declared after `match`, so that it is made later and destroyed sooner than the promise its
  // callback sets.
  BackendConnection connection_;
};

// Prints the spread of `times`, and tells whether 99 % are within the target.
bool Report(std::string_view what, std::vector<Milliseconds> times, Milliseconds target) {
  std::ranges::sort(times);
  // An index into the sorted times: 200,000 packets give 198,000 and 500 reads give 495, but ten
  // sign-ins give 9, the last, so there even the worst must meet the target. With no times at all,
  // `at` throws.
  const Milliseconds p99 = times.at(times.size() * 99 / 100);
  fmt::print("{}: median {:.2f} ms, 99 % within {:.2f} ms (target {:.0f}), worst {:.2f} ms\n", what,
             times[times.size() / 2].count(), p99.count(), target.count(), times.back().count());
  return p99 <= target;
}

std::vector<std::string> MatchEveryone(const Url& backend) {
  std::vector<std::string> tokens;
  while (tokens.size() < kPlayers) {
    // A deque, because each guest's callback holds its `this`: elements must stay where they were
    // made as others are added.
    std::deque<Guest> guests;
    for (int i = 0; i < kSearchersAtOnce; ++i) {
      guests.emplace_back(backend).Ask(MatchmakingRequest{kDuelMatch});
    }
    // Waits only after the whole batch is searching, since a guest alone could find no opponent.
    // The guests then go with the end of the pass, and only their tokens are kept.
    for (Guest& guest : guests) tokens.push_back(Await(guest.match).accessToken);
  }
  return tokens;
}

// Seats every player, sends the packets on a fixed timetable from this thread, and takes the
// delays on the network thread as they arrive. Passes only if the delays meet the target and
// nothing was lost.
bool MeasureRelay(const Url& backend) {
  constexpr int kPackets = kPlayers * kPacketsEach;
  // A packet's op code is its number.
  std::vector<Timer::time_point> sentAt(kPackets);
  std::vector<Milliseconds> delays;
  // Room for all of them at once, so that no arrival is held up while the list grows.
  delays.reserve(kPackets);
  std::promise<void> allSeated;
  std::promise<void> allArrived;
  int seated = 0;
  const RealtimeCallbacks callbacks{.onPlayerConnected =
                                        [&](int) {
                                          // A plain int will do, as all links share one network
                                          // thread.
                                          if (++seated == kPlayers) allSeated.set_value();
                                        },
                                    .onPacket =
                                        [&](const RealtimePacket& packet) {
                                          delays.push_back(Timer::now() - sentAt.at(packet.opCode));
                                          if (delays.size() == kPackets) allArrived.set_value();
                                        }};

  // The callbacks refer to this function's locals, which are declared before the links and so
  // outlive them.
  const auto network = std::make_shared<NetworkThread>();
  std::deque<RelayLink> links;
  // All 2,000 tokens are gathered before the first link is opened, so the earliest matches stand
  // unjoined while the later batches are made.
  for (const std::string& token : MatchEveryone(backend)) {
    links.emplace_back(network, backend, token, callbacks);
  }
  // Nobody sends until all are seated, or a packet could set off before its receiver is there.
  Await(allSeated);

  const Timer::time_point start = Timer::now();
  for (int i = 0; i < kPackets; ++i) {
    // Each time is reckoned from the start, so one late packet does not put off the rest. Packets
    // are due every 50 µs: packet 2,000 is due at 100 ms and goes out on link 0 again, and the
    // last at about 10 s.
    std::this_thread::sleep_until(start + kPacketInterval / kPlayers * i);
    sentAt[i] = Timer::now();
    links[i % kPlayers].Send(i, PacketData().SetFloat(1, 0.5f));
  }
  const std::chrono::duration<double> elapsed = Timer::now() - start;
  // The outcome is not checked: what has not arrived within 5 s is counted as lost below.
  allArrived.get_future().wait_for(5s);
  // The callbacks add to `delays` without a lock, so their thread is stopped before the list is
  // read.
  network->Stop();

  const size_t lost = kPackets - delays.size();
  fmt::print("{} duels, {} packets in {:.1f} s, {} lost\n", kPlayers / 2, kPackets, elapsed.count(),
             lost);
  // Report comes first, so that the figures are printed even when packets were lost.
  return Report("relay", delays, kRelayTarget) && lost == 0;
}

// Somebody at 127.0.0.2 signs in with a password again and again, while 127.0.0.1 floods.
bool MeasureSignInInFlood(const Url& backend) {
  // Guards `times` and `refused`, which the crowd's callback changes while this thread looks on.
  // All three are declared before the crowds so as to outlive them.
  std::mutex taking;
  std::vector<Milliseconds> times;
  int refused = 0;
  const Crowd honest(
      backend.port, 1,
      [](int, int round) -> BackendRequest {
        // The registration is timed too, so nine sign-ins make ten answers.
        if (round == 0) return RegistrationRequest{"honest", "Honest", "open sesame"};
        return PasswordSignInRequest{"honest", "open sesame"};
      },
      kHonestPause, "127.0.0.2",
      [&](const BackendResponse& answer, auto time) {
        const std::lock_guard lock(taking);
        if (answer.HasErrors()) ++refused;
        times.push_back(std::chrono::duration_cast<Milliseconds>(time));
      });
  const Crowd flood(
      backend.port, kFloodConnections,
      [](int connection, int round) -> BackendRequest {
        // Odd rounds try a wrong password on the honest player's own account. Even rounds register
        // a name not used before, such as "flood 3 4" for connection 3 in round 4.
        if (round % 2 == 1) return PasswordSignInRequest{"honest", fmt::format("guess {}", round)};
        return RegistrationRequest{fmt::format("flood {} {}", connection, round), "F", "password"};
      },
      kFloodPause, "127.0.0.1");
  // Looks every 60 ms for 6 s at most, and stops early once the ten answers are in.
  for (int i = 0; i < 100; ++i) {
    std::this_thread::sleep_for(kFloodTime / 100);
    const std::lock_guard lock(taking);
    if (times.size() > kHonestSignIns) break;
  }
  // Held until the return, since answers may still be coming in. Being declared after the crowds,
  // it is released before they are destroyed.
  const std::lock_guard lock(taking);
  // Drops answers beyond the tenth. When there are fewer the list stays short, and the last
  // condition below fails.
  times.resize(std::min<size_t>(times.size(), kHonestSignIns + 1));
  fmt::print("a flood of {} connections from one address: {} answers, {} of them refusals\n",
             kFloodConnections, flood.Answered(), flood.Refused());
  return Report("password sign-in from another address meanwhile", times, kSignInTarget) &&
         refused == 0 && times.size() == kHonestSignIns + 1;
}

// Writes straight into the server's database file, as a million registrations through the server
// would take far too long.
void AddAccounts(const std::string& database) {
  soci::session sql(*factory_sqlite3(), fmt::format("db=\"{}\"", database));
  sql << "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :count) "
         "INSERT INTO players (id, display_name) SELECT printf('%024x', i), 'Pilot ' || i FROM n",
      soci::use(kAccounts);
  // Scatters the cups over 0 to 4,000: row 1 gets 7919 % 4001 = 3918, row 2 gets 3835. A million
  // accounts share 4,001 values, so the top ten is read among many ties.
  sql << "INSERT INTO standings (player_id, cups) SELECT id, rowid * 7919 % 4001 FROM players";
}

// Times whole requests, one after another, as a client sees them. A list that is not ten long
// fails at once, without a report.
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
  // Its guests all come from 127.0.0.1, as a single machine's would.
  const server::Options options{.port = 0,
                                .database = folder.Path() / "bench.db",
                                .joinTime = 2min,
                                .limits = {.guestsPerHour = 1'000'000}};
  const server::Server server(options);
  const Url backend{.host = options.listenAddress, .port = server.Port()};
  // Kept in variables so that a missed target does not skip the later measurements. The accounts
  // are added last, so these two run on a small database.
  const bool relayOk = MeasureRelay(backend);
  const bool signInOk = MeasureSignInInFlood(backend);
  AddAccounts(options.database);
  return MeasureTopTen(backend) && relayOk && signInOk;
}

}  // namespace
}  // namespace ember

int main() try {
  // Both ends of every connection are in this process, so 2,000 relay links alone mean some 4,000
  // sockets.
  ember::server::AllowManyConnections();
  return ember::MeasureAll() ? 0 : 1;
} catch (const std::exception& failure) {
  ember::LogFailure("{}", failure.what());
  return 1;
}
