/*
 * Runs each GET as one coroutine on the network thread. Run sets the deadline and turns failures
 * into a response, Follow goes from address to address, and Exchange makes a new connection for
 * each request. Failures travel up to Run as exceptions, so the callback is reached in one place
 * whether the exchange succeeds or not. The deadline is a fixed point in time, so redirections
 * gain no extra time.
 */
#include "services/http/fetch.h"

#include "services/http/dial.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

namespace ember {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using Reply = http::response<http::string_body>;
using Deadline = std::chrono::steady_clock::time_point;

constexpr int kMaxRedirections = 3;
constexpr unsigned kHttpVersion = 11;

// The request is a reference to the copy in Run's frame, which stays alive because Run awaits
// Follow and Follow awaits this.
wire::Task<Reply> Exchange(NetworkThread& network, const HttpRequest& request, Url url,
                           Deadline deadline) {
  http::request<http::empty_body> get(http::verb::get, url.target, kHttpVersion);
  get.set(http::field::host, url.Authority());
  get.set(http::field::user_agent, "Emberwake");
  get.keep_alive(false);
  if (!request.bearerToken.empty()) {
    if (!url.IsPrivate()) throw std::runtime_error("a token is not sent in the clear");
    if (!IsVisibleAscii(request.bearerToken)) throw std::runtime_error("malformed token");
    get.set(http::field::authorization, "Bearer " + request.bearerToken);
  }

  wire::Stream stream{wire::Tcp::socket(network.Context())};
  stream.ExpireAt(deadline);
  co_await Dial(network, stream, url);
  co_await http::async_write(stream, get, asio::use_awaitable);

  boost::beast::flat_buffer buffer;
  http::response_parser<http::string_body> parser;
  // Has to be set before the reading starts. A longer body makes the read throw, so the caller
  // gets an error and not a shortened body.
  parser.body_limit(request.maxBytes);
  // Read in one go, a body that arrives together with its header would escape the limit.
  co_await http::async_read_header(stream, buffer, parser, asio::use_awaitable);
  co_await http::async_read(stream, buffer, parser, asio::use_awaitable);
  co_return parser.release();
}

std::optional<Url> Redirected(Url from, std::string_view location) {
  // A location such as /new keeps the scheme, host and port, and anything else must be a whole
  // address. A missing header reads as empty text, which does not parse, so Follow ends with its
  // error.
  if (!location.starts_with('/')) return Url::Parse(location);
  from.target = location;
  return Url::Parse(from.ToString());
}

wire::Task<HttpResponse> Follow(NetworkThread& network, const HttpRequest& request,
                                Deadline deadline) {
  std::optional<Url> url = Url::Parse(request.url);
  // A token is meant for the address that was asked, and for no other.
  int redirectionsLeft = request.bearerToken.empty() ? kMaxRedirections : 0;
  while (url) {
    Reply reply = co_await Exchange(network, request, *url, deadline);
    const http::status_class kind = http::to_status_class(reply.result_int());
    // Without a token up to four requests are made: three redirections are followed, and the
    // fourth answer is returned even if it redirects again, with its status as the error.
    if (kind == http::status_class::redirection && redirectionsLeft-- > 0) {
      url = Redirected(*url, reply[http::field::location]);
      continue;
    }
    HttpResponse response;
    response.status = reply.result_int();
    response.body = std::move(reply.body());
    // The body is kept for a failed status too, so the caller can still read what the server said.
    if (kind != http::status_class::successful) {
      response.error = "status " + std::to_string(response.status);
    }
    co_return response;
  }
  throw std::runtime_error("not a web address");
}

wire::Task<> Run(NetworkThread& network, HttpRequest request,
                 std::function<void(HttpResponse)> done) {
  const Deadline deadline = Deadline::clock::now() + request.timeout;
  HttpResponse response;
  try {
    response = co_await Follow(network, request, deadline);
  } catch (const std::exception& failure) {
    // After the deadline, the exception is usually just an operation that was cut short, so the
    // lack of time is named instead.
    response.error = Deadline::clock::now() < deadline ? failure.what() : "timed out";
  }
  // Stands outside the try, so an exception from the callback is not taken for a failed exchange.
  done(std::move(response));
}

}  // namespace

void Fetch(NetworkThread& network, HttpRequest request, std::function<void(HttpResponse)> done) {
  asio::co_spawn(network.Context(), Run(network, std::move(request), std::move(done)),
                 asio::detached);
}

}  // namespace ember
