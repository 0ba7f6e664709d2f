// The backend as a program of its own. It serves until it is interrupted or terminated.

#include <signal.h>

#include <map>
#include <span>

#include "engine/core/log.h"
#include "server/server.h"
#include "services/http/url.h"
#include "services/protocol/failure.h"
#include "services/social/social_provider.h"

namespace {

using namespace ember;

// main also hands this to LogFailure as the format string, so it must hold no braces.
constexpr char kUsage[] = R"(usage: emberwake-server [OPTION VALUE]...
  --listen ADDRESS:PORT   default 127.0.0.1:27461; port 0 takes any free one
  --certificate FILE      PEM certificate chain; needed beyond loopback
  --key FILE              its private key, unless that is in the same file
  --database WHERE        an SQLite file (default emberwake.db) or postgresql://...
                          (a password belongs in PGPASSWORD or ~/.pgpass)
  --public-host NAME      how players reach this server, when several share a database
  --social-provider URL   the provider whose tokens are accepted)";

// Gives nothing for an unknown option, an option without its value or an address that cannot be
// parsed; main then shows the usage.
std::optional<server::Options> ParseOptions(std::span<char*> arguments) {
  server::Options options;
  // Starts from the defaults in Options, so that they pass through the same parsing as an address
  // from the command line.
  std::string listen = fmt::format("{}:{}", options.listenAddress, options.port);
  std::string socialProvider;
  // Points into `options` itself, so the loop below fills it in directly. Only the address and the
  // provider need work afterwards.
  const std::map<std::string_view, std::string*> values = {
      {"--listen", &listen},
      {"--certificate", &options.certificateFile},
      {"--key", &options.privateKeyFile},
      {"--database", &options.database},
      {"--public-host", &options.publicHost},
      {"--social-provider", &socialProvider}};
  // Takes the arguments in pairs. A lone "--key" at the end leaves one and is refused; an option
  // given twice keeps its last value.
  for (; !arguments.empty(); arguments = arguments.subspan(2)) {
    if (arguments.size() < 2 || !values.contains(arguments[0])) return std::nullopt;
    *values.at(arguments[0]) = arguments[1];
  }

  // The scheme is there only so that the URL parser will split host from port.
  const std::optional<Url> address = Url::Parse("wss://" + listen);
  if (!address) return std::nullopt;
  options.listenAddress = address->host;
  options.port = address->port;
  options.checkSocialToken = MakeSocialTokenCheck(socialProvider);
  return options;
}

// Call before any thread starts, so that all inherit the mask.
sigset_t HoldStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Blocked, a signal stays pending until main's sigwait takes it, instead of killing the process.
  // One that comes during start-up is therefore not lost.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

bool AsksForHelp(std::span<char*> arguments) {
  // Only the first argument counts: "--help" further on is read as an unknown option.
  const std::string_view first = arguments.empty() ? "" : arguments[0];
  return first == "--help" || first == "-h";
}

}  // namespace

int main(int argc, char** argv) try {
  const std::span<char*> arguments = std::span(argv, argc).subspan(1);
  if (AsksForHelp(arguments)) {
    fmt::print("{}\n", kUsage);
    return 0;
  }
  const sigset_t stopSignals = HoldStopSignals();
  const std::optional<server::Options> options = ParseOptions(arguments);
  if (!options) {
    LogFailure(kUsage);
    // Tells a mistake on the command line from a failure to serve, which gives 1.
    return 2;
  }
  server::AllowManyConnections();
  const server::Server server(*options);
  // Asks the server for the port, since the options still say 0 when any free one was wanted.
  fmt::print("Listening on {} port {}\n", options->listenAddress, server.Port());
  // Into a pipe, stdout is buffered, and a program waiting for this line would not see it while
  // the server runs.
  std::fflush(stdout);
  int received;
  // sigwait returns 0 once a signal has come, so a requested stop is a success. The server is
  // destroyed on the way out.
  return sigwait(&stopSignals, &received);
} catch (const std::exception& failure) {
  LogFailure("Cannot serve: {}", wire::Reason(failure));
  return 1;
}
