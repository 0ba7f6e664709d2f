// The backend: accounts, scores, matchmaking and the relay, behind one port. It serves on threads
// of its own from construction to destruction, as a program by itself or inside the game.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "server/accounts.h"
#include "services/protocol/endpoints.h"
#include "services/protocol/social_identity.h"

namespace ember::server {

struct Options {
  std::string listenAddress{kLoopbackHost};
  uint16_t port = kDefaultBackendPort;  // 0 takes any free port.

  // The name under which players reach this server's relay. Needed only where several servers
  // share a database, since a player may then be sent here by another.
  std::string publicHost;

  // PEM files. Without them the server listens on loopback only.
  std::string certificateFile;
  std::string privateKeyFile;

  // The path of an SQLite file, or a "postgresql://" address.
  std::string database = "emberwake.db";

  // Without one, social sign-in is refused.
  SocialTokenCheck checkSocialToken;

  std::chrono::milliseconds searchTime{30'000};  // Until a search is given up.
  std::chrono::milliseconds joinTime{20'000};    // Until a player who has not come has left.
  // Until a player who has not answered the first result of their duel has left, even connected.
  // A fair game answers once its opening is over: within the join time and some seconds of the
  // result, unless its player pauses the battle for longer.
  std::chrono::milliseconds answerTime{30'000};
  // Before which no battle can be won, counted from the match: a win told sooner is not believed.
  // The opening takes 5.5 s, and every battle then waits 3 s before it can be won
  // (docs/protocol.md).
  std::chrono::milliseconds shortestBattle{8'500};

  AccountLimits limits;
};

struct PortTaken : std::runtime_error {
  PortTaken() : std::runtime_error("the port is in use") {}
};

class Server {
 public:
  // Throws if the options are unsound, the port is taken or the database does not open.
  explicit Server(Options options);
  ~Server();

  uint16_t Port() const;

 private:
  class Core;
  std::unique_ptr<Core> core_;
};

// Raises the process's limit on open files, usually about a thousand: a player needs up to two.
void AllowManyConnections();

}  // namespace ember::server
