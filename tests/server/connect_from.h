// A connection to the server on loopback that leaves from an address of its own, 127.0.0.2 say, as
// another machine's would: the game's own client always leaves from 127.0.0.1.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/protocol/channel.h"
#include "services/protocol/endpoints.h"
#include "services/protocol/stream.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace ember {

// The backend's channel, open, from `from` to the server's `port`; throws if it cannot be had.
inline wire::Task<std::shared_ptr<wire::Channel>> ConnectFrom(boost::asio::io_context& context,
                                                              std::string from, uint16_t port) {
  wire::Stream stream{wire::Tcp::socket(context)};
  stream.Socket().open(wire::Tcp::v4());
  stream.Socket().bind({boost::asio::ip::make_address(from), 0});
  const wire::Tcp::endpoint server(boost::asio::ip::make_address(std::string(kLoopbackHost)), port);
  co_await stream.Socket().async_connect(server, boost::asio::use_awaitable);
  stream.Prepare();
  // Named, since GCC 12 destroys a temporary in a co_await expression twice.
  const wire::Greeting greeting{"localhost", std::string(wire::kBackendPath)};
  std::shared_ptr<wire::Channel> channel =
      wire::Channel::Over(std::move(stream), wire::kMaxServerMessageBytes);
  co_await channel->Open(greeting, wire::Framing::Text);
  co_return channel;
}

}  // namespace ember
