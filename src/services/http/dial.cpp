/*
 * Turns a parsed address into a connected stream, encrypted if the address asks for it. The host
 * is resolved first, then its addresses are tried in turn until one connects, and the TLS
 * handshake comes last. The stream's own expiry bounds the whole way, which is why the loops ask
 * between steps whether it was closed.
 */
#include "services/http/dial.h"

#include <future>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace ember {
namespace {

namespace asio = boost::asio;
using asio::use_awaitable;
using Addresses = std::vector<asio::ip::address>;

constexpr std::chrono::milliseconds kLookUpPoll{5};

// The system's look-up cannot be interrupted, so it gets a thread that nobody has to wait for.
std::future<Addresses> StartLookUp(std::string host) {
  std::packaged_task lookUp([host] {
    asio::io_context context;
    Addresses found;
    for (const auto& entry : wire::Tcp::resolver(context).resolve(host, "")) {
      found.push_back(entry.endpoint().address());
    }
    return found;
  });
  // Taken before the task moves into its thread. Unlike a future from std::async, this one does
  // not block when it is destroyed, so a look-up can be abandoned.
  std::future<Addresses> result = lookUp.get_future();
  std::thread(std::move(lookUp)).detach();
  return result;
}

std::optional<Addresses> WithoutLookUp(const std::string& host) {
  if (host == "localhost") {
    return Addresses{asio::ip::address_v4::loopback(), asio::ip::address_v6::loopback()};
  }
  boost::system::error_code notNumeric;
  const auto address = asio::ip::make_address(host, notNumeric);
  return notNumeric ? std::nullopt : std::optional(Addresses{address});
}

wire::Task<Addresses> Resolve(wire::Stream stream, std::string host) {
  if (auto known = WithoutLookUp(host)) co_return *known;
  std::future<Addresses> result = StartLookUp(host);
  asio::steady_timer timer(stream.get_executor());
  // Polled, because a coroutine cannot await a std::future, and blocking on it would hold up every
  // connection on this thread.
  while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    if (stream.WasClosed()) throw std::runtime_error("the host was not found in time");
    timer.expires_after(kLookUpPoll);
    co_await timer.async_wait(use_awaitable);
  }
  // Throws here what the look-up threw, such as for an unknown host.
  co_return result.get();
}

}  // namespace

wire::Task<> Dial(NetworkThread& network, wire::Stream stream, Url url) {
  const Addresses addresses = co_await Resolve(stream, url.host);
  // Stands if no address is tried at all, and is cleared by the first connection that succeeds.
  boost::system::error_code error = asio::error::timed_out;
  for (const auto& address : addresses) {
    if (!error || stream.WasClosed()) break;
    // Lets the next attempt open a new socket, of the right family for its address.
    stream.Socket().close();
    const wire::Tcp::endpoint endpoint(address, url.port);
    co_await stream.Socket().async_connect(endpoint, asio::redirect_error(use_awaitable, error));
  }
  if (error) throw std::runtime_error(error.message());
  stream.Prepare();
  if (!url.secure) co_return;

  wire::Stream::Tls& tls = stream.StartTls(network.TlsContext());
  SSL_set_tlsext_host_name(tls.native_handle(), url.host.c_str());
  // Has to be set before the handshake, during which the certificate is checked.
  tls.set_verify_callback(asio::ssl::host_name_verification(url.host));
  co_await tls.async_handshake(asio::ssl::stream_base::client, use_awaitable);
}

}  // namespace ember
