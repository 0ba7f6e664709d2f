// HTTP and HTTPS GET on a network thread. Game code uses HttpClient, which answers on the frame
// loop.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace ember {

class NetworkThread;

struct HttpRequest {
  std::string url;
  std::chrono::milliseconds timeout{10'000};  // For the whole exchange, redirections included.
  size_t maxBytes = 1024 * 1024;              // A longer body is an error.
  std::string bearerToken;                    // Only ever sent over TLS or loopback.
};

struct HttpResponse {
  bool Ok() const { return error.empty(); }

  std::string error;  // Empty only when a whole answer came with a 2xx status.
  int status = 0;
  std::string body;
};

// `done` runs on the network thread.
void Fetch(NetworkThread& network, HttpRequest request, std::function<void(HttpResponse)> done);

}  // namespace ember
