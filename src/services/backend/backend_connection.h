// Keeps a connection to the backend on a thread of its own: matches answers to requests, reconnects
// with back-off, and signs the player in again when it does. Every callback runs on that thread;
// game code uses BackendClient, which brings them to the frame loop.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "services/http/network_thread.h"
#include "services/protocol/messages.h"

namespace ember {

class BackendConnection {
 public:
  struct Options {
    std::string url;
    std::string trustedCertificates;
    // Tried whenever nothing answers, until it gives a server. The result is kept alive.
    std::function<std::shared_ptr<void>()> startServer;
    // A backend that takes longer over an answer is treated as gone.
    std::chrono::milliseconds patience{10'000};

    // After the first attempt, and then on every change.
    std::function<void(bool available)> onAvailability = [](bool) {};
    std::function<void(std::string playerId)> onSignedIn = [](const std::string&) {};
    std::function<void(BackendMessage)> onMessage = [](const BackendMessage&) {};
  };

  explicit BackendConnection(Options options);
  ~BackendConnection();

  // Always answered, once. Without a connection it brings the next attempt forward and fails with
  // it, as {"connection": "UNAVAILABLE"}.
  void Send(BackendRequest request, std::function<void(BackendResponse)> done);

  // Calls `done` once connected, or once a fresh attempt has failed.
  void AfterAttempt(std::function<void()> done);

  const std::shared_ptr<NetworkThread>& Network() const { return network_; }

 private:
  class Loop;

  std::shared_ptr<NetworkThread> network_;
  std::unique_ptr<Loop> loop_;
};

}  // namespace ember
