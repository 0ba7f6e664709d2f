// One end of a WebSocket, for the client and the server alike: the opening handshake, bounded
// queues in both directions, and pings that notice a vanished peer. Use it on its network thread
// only. The coroutines throw when the connection fails.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include <boost/asio/awaitable.hpp>

namespace ember::wire {

class Stream;

template <class T = void>
using Task = boost::asio::awaitable<T>;

enum class Framing { Text, Binary };

// The HTTP request with which a connection opens.
struct Greeting {
  std::string host;
  std::string path;
  std::string bearerToken;
};

class Channel {
 public:
  static std::shared_ptr<Channel> Over(Stream stream, size_t maxMessageBytes);
  virtual ~Channel() = default;

  // The client's side of the handshake.
  virtual Task<> Open(Greeting greeting, Framing framing) = 0;

  // The server's side: read the greeting, then either accept it or answer in plain HTTP.
  virtual Task<Greeting> ReadGreeting() = 0;
  virtual Task<> Accept(Framing framing) = 0;
  virtual Task<> Reply(unsigned status, std::string body) = 0;

  virtual Task<std::string> Receive() = 0;

  // Messages wait for the handshake. A peer that lets too many pile up is dropped.
  virtual void Send(std::string message) = 0;

  // Delivers what has been sent, then says goodbye.
  virtual void Close() = 0;
};

}  // namespace ember::wire
