// A TCP connection, with or without TLS, that can be given a time limit. Choosing at run time lets
// everything above it be compiled once. Copies refer to the same connection.
#pragma once

#include <fcntl.h>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>

namespace ember::wire {

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;

class Stream {
 public:
  using Tls = asio::ssl::stream<Tcp::socket&>;

  explicit Stream(Tcp::socket socket) : state_(std::make_shared<State>(std::move(socket))) {}

  Tcp::socket& Socket() { return state_->socket; }

  // Call once connected. Small messages leave at once, and a program that we start (a browser,
  // say) does not hold the connection open after we have gone.
  void Prepare() {
    Socket().set_option(Tcp::no_delay(true));
    fcntl(Socket().native_handle(), F_SETFD, FD_CLOEXEC);
  }

  // From here on every byte is encrypted. The caller performs the handshake.
  Tls& StartTls(asio::ssl::context& context) { return state_->tls.emplace(Socket(), context); }

  // Closes the connection at `deadline`, which fails whatever is waiting on it.
  void ExpireAt(std::chrono::steady_clock::time_point deadline) {
    state_->timer.expires_at(deadline);
    state_->timer.async_wait([weak = std::weak_ptr(state_)](boost::system::error_code cancelled) {
      if (auto state = weak.lock(); state && !cancelled) state->Close();
    });
  }
  void ExpireAfter(std::chrono::milliseconds limit) {
    ExpireAt(std::chrono::steady_clock::now() + limit);
  }
  void NeverExpire() { state_->timer.cancel(); }

  void Close() { state_->Close(); }
  bool WasClosed() const { return state_->closed; }

  // What Asio and Beast ask of a stream.
  using executor_type = Tcp::socket::executor_type;
  executor_type get_executor() { return Socket().get_executor(); }
  Tcp::socket& next_layer() { return Socket(); }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    auto& tls = state_->tls;
    if (tls) return tls->async_read_some(buffers, std::forward<Handler>(handler));
    Socket().async_read_some(buffers, std::forward<Handler>(handler));
  }

  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    auto& tls = state_->tls;
    if (tls) return tls->async_write_some(buffers, std::forward<Handler>(handler));
    Socket().async_write_some(buffers, std::forward<Handler>(handler));
  }

 private:
  struct State {
    explicit State(Tcp::socket connected) : socket(std::move(connected)) {}

    void Close() {
      boost::system::error_code ignored;
      socket.close(ignored);  // NOLINT(bugprone-unused-return-value): the same as `ignored`
      closed = true;
    }

    Tcp::socket socket;
    std::optional<Tls> tls;
    asio::steady_timer timer{socket.get_executor()};
    bool closed = false;
  };

  std::shared_ptr<State> state_;
};

}  // namespace ember::wire
