/*
 * Implements a WebSocket end on Beast, with coroutines for the handshake and for reading, and
 * callbacks for writing. Messages wait in a queue until Begin marks the handshake as done. From
 * then on WriteNext sends them one at a time, because Beast allows only one write in progress. The
 * flag writable_ is the gate: it is false before the handshake, during a write and once the
 * closing frame is under way.
 */
#include "services/protocol/channel.h"

#include <deque>

#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "services/protocol/stream.h"

namespace ember::wire {

namespace beast = boost::beast;
namespace http = beast::http;

// Found by Beast when a WebSocket ends. The closing frames have already told the peer that nothing
// was cut off, so TLS needs no farewell of its own.
template <class Handler>
void async_teardown(beast::role_type role, Stream& stream, Handler&& handler) {
  beast::websocket::async_teardown(role, stream.Socket(), std::forward<Handler>(handler));
}

namespace {

using namespace std::chrono_literals;
using asio::use_awaitable;

constexpr auto kFarewellLimit = 5s;
constexpr auto kSilenceLimit = 12s;  // A ping goes out halfway.
constexpr size_t kMaxQueuedBytes = 256 * 1024;
constexpr std::string_view kBearer = "Bearer ";

class BeastChannel final : public Channel, public std::enable_shared_from_this<BeastChannel> {
 public:
  BeastChannel(Stream stream, size_t maxMessageBytes) : socket_(std::move(stream)) {
    socket_.read_message_max(maxMessageBytes);
    socket_.auto_fragment(false);
    // Beast applies the first limit to the opening handshake as well as to the closing one. The
    // last value turns the pings on.
    socket_.set_option(beast::websocket::stream_base::timeout{kFarewellLimit, kSilenceLimit, true});
  }

  Task<> Open(Greeting greeting, Framing framing) override {
    // Must be set before the handshake, as Beast calls the decorator while it builds the request.
    socket_.set_option(beast::websocket::stream_base::decorator(
        [token = greeting.bearerToken](beast::websocket::request_type& request) {
          request.set(http::field::user_agent, "Emberwake");
          if (!token.empty()) request.set(http::field::authorization, std::string(kBearer) + token);
        }));
    co_await socket_.async_handshake(greeting.host, greeting.path, use_awaitable);
    Begin(framing);
  }

  Task<Greeting> ReadGreeting() override {
    // Read apart from async_accept, so that the caller can look at the token before it chooses
    // between Accept and Reply. The request stays in greeting_, because Accept needs its upgrade
    // headers.
    co_await http::async_read(socket_.next_layer(), incoming_, greeting_, use_awaitable);
    incoming_.clear();
    const std::string_view authorization = greeting_[http::field::authorization];
    Greeting greeting{std::string(greeting_[http::field::host]), std::string(greeting_.target())};
    if (authorization.starts_with(kBearer)) {
      greeting.bearerToken = authorization.substr(kBearer.size());
    }
    co_return greeting;
  }

  Task<> Accept(Framing framing) override {
    co_await socket_.async_accept(greeting_, use_awaitable);
    // The request, token included, need not stay in memory for as long as the connection lasts.
    greeting_ = {};
    Begin(framing);
  }

  Task<> Reply(unsigned status, std::string body) override {
    http::response<http::string_body> response;
    response.result(status);
    response.set(http::field::content_type, "text/plain");
    response.keep_alive(false);
    response.body() = std::move(body);
    // Derives the Content-Length from the body, so it has to come after the body is set.
    response.prepare_payload();
    co_await http::async_write(socket_.next_layer(), response, use_awaitable);
  }

  Task<std::string> Receive() override {
    incoming_.clear();
    co_await socket_.async_read(incoming_, use_awaitable);
    co_return std::string(static_cast<const char*>(incoming_.data().data()), incoming_.size());
  }

  void Send(std::string message) override {
    // Nothing is queued after Close, so the queue that the closing waits for can only shrink.
    if (closing_ || socket_.next_layer().WasClosed()) return;
    queuedBytes_ += message.size();
    // The message being written still counts. At exactly 262144 bytes queued, one more byte closes
    // the stream at once, without the orderly farewell of Close.
    if (queuedBytes_ > kMaxQueuedBytes) return socket_.next_layer().Close();
    outgoing_.push_back(std::move(message));
    WriteNext();
  }

  void Close() override {
    if (std::exchange(closing_, true)) return;
    // A peer that has stopped reading would otherwise keep the queue, and with it the channel,
    // alive.
    socket_.next_layer().ExpireAfter(kFarewellLimit);
    WriteNext();
  }

 private:
  void Begin(Framing framing) {
    // A Close during the handshake has already set its own limit, which must stay in force.
    if (!closing_) socket_.next_layer().NeverExpire();
    socket_.binary(framing == Framing::Binary);
    writable_ = true;
    WriteNext();
  }

  void WriteNext() {
    // An empty queue leaves work only when closing, so the closing frame goes out after the last
    // message.
    if (!writable_ || (outgoing_.empty() && !closing_)) return;
    writable_ = false;
    // The handlers share ownership, so the channel lives until the operation ends, even if
    // everyone else has let go of it.
    auto self = shared_from_this();
    if (outgoing_.empty()) {
      return socket_.async_close(beast::websocket::normal, [self](beast::error_code) {});
    }
    // The buffer only refers to the message, which therefore stays at the front until OnWritten.
    // Send may add more meanwhile, as pushing to the back of a deque does not move its elements.
    socket_.async_write(asio::buffer(outgoing_.front()),
                        [self](beast::error_code error, size_t) { self->OnWritten(error); });
  }

  // A failure needs no handling here: the reader meets it too, after what is still to be read.
  void OnWritten(beast::error_code error) {
    if (error) return;
    queuedBytes_ -= outgoing_.front().size();
    outgoing_.pop_front();
    writable_ = true;
    WriteNext();
  }

  beast::websocket::stream<Stream, /*deflateSupported=*/false> socket_;
  http::request<http::empty_body> greeting_;
  beast::flat_buffer incoming_;
  std::deque<std::string> outgoing_;
  size_t queuedBytes_ = 0;
  bool writable_ = false;
  bool closing_ = false;
};

}  // namespace

std::shared_ptr<Channel> Channel::Over(Stream stream, size_t maxMessageBytes) {
  return std::make_shared<BeastChannel>(std::move(stream), maxMessageBytes);
}

}  // namespace ember::wire
