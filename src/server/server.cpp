/*
 * Runs the server on one network thread that accepts connections, secures them when a certificate
 * is loaded, and hands each one on by the path in its greeting. Listen spawns an Attend coroutine
 * for each connection it admits; Attend counts it against its address, awaits Route, and then
 * undoes the count. Sessions, relay and matchmaker share one database object, and all of them live
 * in Core, whose member order fixes how they start and stop. Options are checked while Core is
 * being built, so unsound ones throw before the thread starts.
 */
#include "server/server.h"

#include <sys/resource.h>

#include <map>
#include <thread>

#include "engine/core/log.h"
#include "server/address_holder.h"
#include "server/freed_memory.h"
#include "server/player_session.h"
#include "services/protocol/failure.h"
#include "services/protocol/stream.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace ember::server {
namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;
using wire::Tcp;

constexpr auto kHandshakeLimit = 10s;
// Without a pause, an error that persists, such as having no free file descriptors, would make
// Listen spin and fill the log.
constexpr auto kAcceptRetry = 100ms;
// For the last callbacks of the connections that have just closed, which hold their buffers.
constexpr auto kLetGoTime = 100ms;
constexpr int kMaxConnectionsPerAddress = 64;
constexpr unsigned kOk = 200;
constexpr unsigned kNotFound = 404;

Tcp::endpoint Endpoint(const Options& options) {
  const Tcp::endpoint endpoint(asio::ip::make_address(options.listenAddress), options.port);
  if (!endpoint.address().is_loopback() && options.certificateFile.empty()) {
    throw std::runtime_error("listening beyond loopback needs a certificate");
  }
  return endpoint;
}

// The try block covers the whole function, Endpoint included. Only an address in use becomes
// PortTaken; other system errors, such as a listen address that does not parse, pass through
// unchanged.
Tcp::acceptor TakePort(asio::io_context& context, const Options& options) try {
  Tcp::acceptor acceptor(context, Endpoint(options));
  // Or a browser started by the game would hold the port after the game has gone.
  fcntl(acceptor.native_handle(), F_SETFD, FD_CLOEXEC);
  return acceptor;
} catch (const boost::system::system_error& failure) {
  if (failure.code() == asio::error::address_in_use) throw PortTaken();
  throw;
}

// No value means that connections are served without TLS, which Endpoint permits on loopback only.
// With no key file named, the key is read from the certificate file, so one PEM may hold both.
std::optional<asio::ssl::context> LoadCertificate(const Options& options) {
  if (options.certificateFile.empty()) return std::nullopt;
  asio::ssl::context tls(asio::ssl::context::tls_server);
  SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
  tls.use_certificate_chain_file(options.certificateFile);
  tls.use_private_key_file(
      options.privateKeyFile.empty() ? options.certificateFile : options.privateKeyFile,
      asio::ssl::context::pem);
  return tls;
}

// An empty name is returned only when the database is not shared. On a shared one, a loopback
// listener can give its own address, since the servers and players that reach it are on the same
// machine.
std::string RelayHost(const Options& options) {
  if (!options.publicHost.empty() || !Database::IsShared(options.database)) {
    return options.publicHost;
  }
  if (Endpoint(options).address().is_loopback()) return options.listenAddress;
  throw std::runtime_error("a server on a shared database needs a public host name");
}

}  // namespace

// Everything but the workers runs on the one network thread, so nothing is locked.
class Server::Core {
 public:
  // The spawned coroutines wait in the context until the thread runs it, so none of them sees a
  // Core that is partly built.
  explicit Core(Options options)
      : tls_(LoadCertificate(options)),
        acceptor_(TakePort(context_, options)),
        port_(acceptor_.local_endpoint().port()),
        database_(options.database),
        accounts_(database_, std::move(options.checkSocialToken), options.limits),
        relay_(database_, {options.joinTime, options.answerTime, options.shortestBattle}),
        matchmaker_(database_, relay_, {RelayHost(options), port_, options.searchTime}) {
    Spawn(Listen());
    Spawn(matchmaker_.Run());
    Spawn(relay_.WatchForAbsentees());
    thread_ = std::thread([this] { context_.run(); });
  }

  // Stopping makes run() return without waiting for open connections. The join must come before
  // the members go, because the thread uses them.
  ~Core() {
    context_.stop();
    thread_.join();
  }

  uint16_t Port() const { return port_; }

 private:
  void Spawn(Task<> task) { asio::co_spawn(context_, std::move(task), asio::detached); }

  Task<> Listen() {
    while (true) {
      boost::system::error_code error;
      Tcp::socket socket(context_);
      Tcp::endpoint peer;
      co_await acceptor_.async_accept(socket, peer,
                                      asio::redirect_error(asio::use_awaitable, error));
      if (error) {
        LogFailure("Cannot accept a connection: {}", error.message());
        co_await Sleep(kAcceptRetry);
      } else if (const asio::ip::address holder = AddressHolder(peer.address());
                 HasRoomFor(holder)) {
        Spawn(Attend(wire::Stream(std::move(socket)), holder));
      }
    }
  }

  // With 63 connections open an address gets one more; with 64 it is refused, and Listen drops the
  // socket without a reply. Loopback has no limit.
  bool HasRoomFor(const asio::ip::address& address) const {
    return address.is_loopback() || !connections_.contains(address) ||
           connections_.at(address) < kMaxConnectionsPerAddress;
  }

  Task<> Attend(wire::Stream stream, asio::ip::address peer) {
    ++connections_[peer];
    freedMemory_.Opened();
    const auto channel = wire::Channel::Over(stream, wire::kMaxClientMessageBytes);
    try {
      stream.Prepare();
      stream.ExpireAfter(kHandshakeLimit);
      if (tls_) {
        co_await stream.StartTls(*tls_).async_handshake(asio::ssl::stream_base::server,
                                                        asio::use_awaitable);
      }
      co_await Route(channel, peer.to_string());
    } catch (const std::exception& failure) {
      Log("A connection failed: {}", wire::Reason(failure));
    }
    channel->Close();
    // The entry goes with the last connection, so the map holds connected addresses only.
    if (--connections_[peer] == 0) connections_.erase(peer);
    // Spawned rather than awaited, since this coroutine still holds the stream until it returns.
    if (freedMemory_.Closed()) Spawn(GiveBackFreedMemorySoon());
  }

  static Task<> GiveBackFreedMemorySoon() {
    co_await Sleep(kLetGoTime);
    GiveBackFreedMemory();
  }

  Task<> Route(std::shared_ptr<wire::Channel> channel, std::string peer) {
    const wire::Greeting greeting = co_await channel->ReadGreeting();
    if (greeting.path == wire::kBackendPath) {
      PlayerSession session(channel, std::move(peer), database_, accounts_, matchmaker_);
      co_await session.Serve();
    } else if (greeting.path == wire::kRelayPath) {
      co_await relay_.Serve(channel, greeting.bearerToken);
    } else if (greeting.path == wire::kHealthPath) {
      co_await channel->Reply(kOk, "ok\n");
    } else {
      co_await channel->Reply(kNotFound, "not found\n");
    }
  }

  std::optional<asio::ssl::context> tls_;
  // Outlives the workers, whose jobs point into the coroutines that it holds.
  asio::io_context context_{1};
  // Before the database: of two games that start a server at once, the loser touches no file.
  Tcp::acceptor acceptor_;
  // Read back from the acceptor, because port 0 in the options lets the system choose.
  uint16_t port_;
  Database database_;
  Accounts accounts_;
  Relay relay_;
  Matchmaker matchmaker_;
  std::map<asio::ip::address, int> connections_;
  FreedMemory freedMemory_;
  std::thread thread_;
};

Server::Server(Options options) : core_(std::make_unique<Core>(std::move(options))) {}

// Defaulted here, where Core is complete, as unique_ptr needs in order to delete it.
Server::~Server() = default;

uint16_t Server::Port() const { return core_->Port(); }

// Lifts the soft limit to the hard one, which needs no privilege. On failure the old limit stays.
void AllowManyConnections() {
  rlimit files;
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace ember::server
