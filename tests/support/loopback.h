// Plain sockets on loopback: a port nobody uses, and a web server that says what a test tells it
// to.
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <thread>

#include <fmt/format.h>

namespace ember {

// Takes connections, and by itself never answers them.
class Listener {
 public:
  // No port is set, so bind picks a free one and getsockname writes it back into the address. Once
  // listen has run, the system completes connections by itself, so a client can connect and then
  // wait in vain.
  Listener() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(handle_, generic, size) != 0 || listen(handle_, SOMAXCONN) != 0 ||
        getsockname(handle_, generic, &size) != 0) {
      throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
  }
  // A copy would close the same handle twice.
  Listener(const Listener&) = delete;
  ~Listener() { close(handle_); }

  int Handle() const { return handle_; }
  uint16_t Port() const { return port_; }
  std::string Address() const { return fmt::format("http://127.0.0.1:{}", port_); }

 private:
  int handle_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  uint16_t port_;
};

// The temporary listener closes as this returns, so the number is free to use but nothing reserves
// it.
inline uint16_t FreePort() { return Listener().Port(); }

// Nobody listens there any more, so a connection is refused at once instead of timing out.
inline std::string DeadAddress() { return Listener().Address(); }

// Each extra header must bring its own line end, as in "Location: /page\r\n", because
// Content-Length follows directly.
inline std::string HttpReply(int status, const std::string& body, const std::string& headers = "") {
  return fmt::format("HTTP/1.1 {} -\r\n{}Content-Length: {}\r\n\r\n{}", status, headers,
                     body.size(), body);
}

class LoopbackWebServer {
 public:
  // Runs on the server's thread and gives the whole reply.
  using Handler = std::function<std::string(const std::string& target, const std::string& token)>;

  explicit LoopbackWebServer(Handler handler) : thread_([this, handler] { Serve(handler); }) {}
  // Makes the waiting accept fail, which ends Serve. Without it, joining the thread would wait
  // forever.
  ~LoopbackWebServer() { shutdown(listener_.Handle(), SHUT_RDWR); }

  std::string Address() const { return listener_.Address(); }

 private:
  // Gives "/page" for "GET /page HTTP/1.1" between "GET " and a space. It is empty if the start is
  // not found, and runs to the end of the text if only the end is missing.
  static std::string Between(const std::string& text, const std::string& before, char after) {
    const size_t found = text.find(before);
    if (found == std::string::npos) return {};
    const size_t start = found + before.size();
    return text.substr(start, text.find(after, start) - start);
  }

  void Serve(const Handler& handler) {
    for (int peer; (peer = accept4(listener_.Handle(), nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      std::string request;
      // Reads byte by byte up to the blank line after the headers. A request body is not read.
      for (char c; !request.ends_with("\r\n\r\n") && read(peer, &c, 1) == 1;) request += c;
      const std::string reply =
          handler(Between(request, "GET ", ' '), Between(request, "Bearer ", '\r'));
      // Without MSG_NOSIGNAL, a client that has hung up could end the whole test process with
      // SIGPIPE.
      send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
      close(peer);
    }
  }

  // Must stay above the thread, which uses it from the start and is joined before it closes.
  Listener listener_;
  std::jthread thread_;
};

}  // namespace ember
