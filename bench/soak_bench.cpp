// Runs the server program over TLS through rounds of connections, with the game's own client code:
// in each round every player connects, from an address of their own on loopback as a player on
// their own machine would, signs in as a new guest and reads the top ten; once all are in, all
// leave. Prints, as lines of "name<tab>value", what the server holds resident after each
// round, once the connections have gone; bench/run sets the growth after the second beside its
// limit.

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <regex>

#include "engine/core/log.h"
#include "server/server.h"
#include "services/http/dial.h"
#include "services/protocol/codec.h"
#include "services/protocol/endpoints.h"
#include "services/protocol/secrets.h"
#include "support/certificate.h"
#include "support/process.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace ember {
namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;

constexpr int kRounds = 10;
constexpr int kPlayers = 2000;
// The players' connections are shared among these, so that all can connect at once in the time
// that the server allows.
constexpr int kClientThreads = 4;
constexpr auto kRoundLimit = 120s;  // For all to come and go.
constexpr auto kPatience = 60s;     // For one player's whole visit.
constexpr auto kSettleLimit = 10s;  // For the server to let go of the connections.
constexpr auto kSettlePoll = 50ms;
constexpr auto kLetGoTime = 1s;     // After the connections have closed, for the server to tidy up.
constexpr double kMegabyte = 1024;  // /proc gives kilobytes.

// The figures of the server's /proc/PID/status, in MB: "VmRSS", "VmHWM", ...
double StatusMB(pid_t server, const std::string& field) {
  std::ifstream status(fmt::format("/proc/{}/status", server));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / kMegabyte;
  }
  throw std::runtime_error("the server has gone");
}

long OpenFiles(pid_t server) {
  const std::filesystem::directory_iterator files(fmt::format("/proc/{}/fd", server));
  return std::distance(begin(files), end(files));
}

// Once every player has come, all their connections are closed, and they await the end of each.
class Round {
 public:
  Round(std::deque<NetworkThread>& networks, const Url& backend)
      : networks_(networks), backend_(backend) {
    channels_.resize(kPlayers);
    for (int player = 0; player < kPlayers; ++player) {
      asio::co_spawn(NetworkOf(player).Context(), Visit(player),
                     [this](std::exception_ptr failure) {
                       if (failure) Failed(failure);
                       if (++gone_ == kPlayers) allGone_.set_value();
                     });
    }
  }

  // Throws unless every player came, was answered and went.
  void Play() try {
    Await(allIn_);
    for (int player = 0; player < kPlayers; ++player) {
      NetworkOf(player).Post([this, player] {
        if (channels_[player]) channels_[player]->Close();
      });
    }
    Await(allGone_);
    if (!failure_.empty()) throw std::runtime_error("a player was not served: " + failure_);
  } catch (...) {
    // The visits still under way point into this.
    for (NetworkThread& network : networks_) network.Stop();
    throw;
  }

 private:
  NetworkThread& NetworkOf(int player) { return networks_[player % networks_.size()]; }

  wire::Task<> Visit(int player) {
    NetworkThread& network = NetworkOf(player);
    wire::Stream stream(wire::Tcp::socket(network.Context()));
    stream.ExpireAfter(kPatience);
    co_await DialFromOwnAddress(network, stream);
    const auto channel = wire::Channel::Over(stream, wire::kMaxServerMessageBytes);
    const wire::Greeting greeting{backend_.Authority(), backend_.Below(wire::kBackendPath).target};
    co_await channel->Open(greeting, wire::Framing::Text);
    // Named, since GCC 12 destroys a temporary in a co_await expression twice.
    const BackendRequest signIn = DeviceSignInRequest{"Guest", wire::NewSecret()};
    const BackendRequest topTen = LeaderboardRequest{kScoreLeaderboard, 10};
    co_await Ask(*channel, signIn);
    co_await Ask(*channel, topTen);

    channels_[player] = channel;
    Arrived();
    try {
      while (true) co_await channel->Receive();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
      // Closed, as it should be.
    }
  }

  // As Dial does, but from 127.1.x.y: each visitor is a new guest, and one address may make only so
  // many.
  wire::Task<> DialFromOwnAddress(NetworkThread& network, wire::Stream stream) {
    const unsigned visitor = nextVisitor++;
    const asio::ip::address_v4 own(0x7F010000U | (visitor & 0xFFFFU));
    stream.Socket().open(wire::Tcp::v4());
    stream.Socket().bind({own, 0});
    const wire::Tcp::endpoint server(asio::ip::address_v4::loopback(), backend_.port);
    co_await stream.Socket().async_connect(server, asio::use_awaitable);
    stream.Prepare();
    wire::Stream::Tls& tls = stream.StartTls(network.TlsContext());
    SSL_set_tlsext_host_name(tls.native_handle(), backend_.host.c_str());
    tls.set_verify_callback(asio::ssl::host_name_verification(backend_.host));
    co_await tls.async_handshake(asio::ssl::stream_base::client, asio::use_awaitable);
  }

  static inline std::atomic<unsigned> nextVisitor = 0;

  static wire::Task<> Ask(wire::Channel& channel, const BackendRequest& request) {
    channel.Send(wire::Encode(wire::Call{1, request}));
    const std::optional<wire::Answer> answer = wire::DecodeAnswer(co_await channel.Receive());
    if (!answer) throw std::runtime_error("an answer could not be read");
    if (answer->response.HasErrors()) throw std::runtime_error(answer->response.ErrorsJson());
  }

  void Arrived() {
    if (++in_ == kPlayers) allIn_.set_value();
  }

  // A player who fails before arriving counts as arrived, so that the round goes on.
  void Failed(const std::exception_ptr& failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& what) {
      const std::lock_guard lock(failing_);
      if (failure_.empty()) failure_ = what.what();
    }
    Arrived();
  }

  void Await(std::promise<void>& promise) const {
    if (promise.get_future().wait_for(kRoundLimit) != std::future_status::ready) {
      throw std::runtime_error(fmt::format("a round took too long: {} of {} players came, {} went",
                                           in_.load(), kPlayers, gone_.load()));
    }
  }

  std::deque<NetworkThread>& networks_;
  Url backend_;
  // Each on its player's network thread only, until every player has gone.
  std::vector<std::shared_ptr<wire::Channel>> channels_;
  std::mutex failing_;
  std::string failure_;
  std::atomic<int> in_ = 0;
  std::atomic<int> gone_ = 0;
  std::promise<void> allIn_;
  std::promise<void> allGone_;
};

void Soak() {
  const TemporaryFolder folder;
  const std::string certificate = folder.Path() / "server.pem";
  WriteSelfSignedCertificate("localhost", certificate);
  Process server(SERVER_PROGRAM, {"--listen", "127.0.0.1:0", "--certificate", certificate,
                                  "--database", folder.Path() / "soak.db"});
  if (!server.Await("Listening")) throw std::runtime_error("no server: " + server.Output());
  std::smatch port;
  const std::string said = server.Output();
  std::regex_search(said, port, std::regex("port (\\d+)"));
  const Url backend{.secure = true, .host = "localhost", .port = uint16_t(std::stoi(port[1]))};
  const pid_t id = server.Id();
  const long idleFiles = OpenFiles(id);
  fmt::print("resident before any\t{:.3f}\n", StatusMB(id, "VmRSS"));

  std::deque<NetworkThread> networks;
  for (int i = 0; i < kClientThreads; ++i) networks.emplace_back(certificate);
  for (int round = 1; round <= kRounds; ++round) {
    Round(networks, backend).Play();
    const auto deadline = std::chrono::steady_clock::now() + kSettleLimit;
    while (OpenFiles(id) > idleFiles && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(kSettlePoll);
    }
    std::this_thread::sleep_for(kLetGoTime);
    fmt::print("connections left open after round {}\t{}\n", round, OpenFiles(id) - idleFiles);
    fmt::print("resident after round {}\t{:.3f}\n", round, StatusMB(id, "VmRSS"));
    std::fflush(stdout);
  }
  fmt::print("resident at the busiest\t{:.3f}\n", StatusMB(id, "VmHWM"));
}

}  // namespace
}  // namespace ember

int main() try {
  ember::server::AllowManyConnections();
  ember::Soak();
  return 0;
} catch (const std::exception& failure) {
  ember::LogFailure("{}", failure.what());
  return 1;
}
