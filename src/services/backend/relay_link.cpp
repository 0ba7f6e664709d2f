/*
 * Keeps a player connected to a match's relay through one coroutine on the network thread, which
 * dials, opens the WebSocket with the match's token and then turns each notice it receives into a
 * callback. The link and the coroutine share the channel, which exists from the constructor on, so
 * messages can queue in it before the handshake is done. Sending and closing are posted to the
 * network thread, where the channel has to be used.
 */
#include "services/backend/relay_link.h"

#include "engine/core/log.h"
#include "services/http/dial.h"
#include "services/protocol/endpoints.h"
#include "services/protocol/failure.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>

namespace ember {
namespace {

constexpr std::chrono::seconds kJoinLimit{10};

void Dispatch(const wire::Notice& notice, const RealtimeCallbacks& callbacks) {
  switch (notice.kind) {
    case wire::Notice::Joined:
      return callbacks.onPlayerConnected(notice.peerId);
    case wire::Notice::Left:
      return callbacks.onPlayerDisconnected(notice.peerId);
    case wire::Notice::Sent:
      if (auto packet = wire::DecodePacket(notice.packet)) {
        // The sender is taken from the relay's notice and replaces whatever the packet was decoded
        // with.
        packet->sender = notice.peerId;
        callbacks.onPacket(*packet);
      }
  }
}

wire::Task<> Attend(NetworkThread& network, wire::Stream stream,
                    std::shared_ptr<wire::Channel> channel, Url relay, std::string accessToken,
                    RealtimeCallbacks callbacks) {
  try {
    if (!relay.IsPrivate()) throw std::runtime_error("a token is not sent in the clear");
    if (!IsVisibleAscii(relay.host + accessToken)) throw std::runtime_error("malformed match");
    // Covers dialling and the handshake together. The channel lifts the limit when the handshake
    // is done.
    stream.ExpireAfter(kJoinLimit);
    co_await Dial(network, stream, relay);
    const wire::Greeting greeting{relay.Authority(), relay.Below(wire::kRelayPath).target,
                                  accessToken};
    co_await channel->Open(greeting, wire::Framing::Binary);
    callbacks.onReady(true);
    while (true) {
      const std::string bytes = co_await channel->Receive();
      if (const auto notice = wire::DecodeNotice(bytes)) Dispatch(*notice, callbacks);
    }
  } catch (const std::exception& failure) {
    Log("The relay connection ended: {}", wire::Reason(failure));
  }
  // Only an exception leads here, as the loop has no other way out. A refused seat therefore
  // reports false without a true before it.
  stream.Close();
  callbacks.onReady(false);
}

}  // namespace

RelayLink::RelayLink(std::shared_ptr<NetworkThread> network, Url relay, std::string accessToken,
                     RealtimeCallbacks callbacks)
    : network_(std::move(network)) {
  wire::Stream stream{wire::Tcp::socket(network_->Context())};
  // Made from a copy of the stream, so that Attend dials the very connection over which the
  // channel speaks.
  channel_ = wire::Channel::Over(stream, wire::kMaxServerMessageBytes);
  boost::asio::co_spawn(network_->Context(),
                        Attend(*network_, std::move(stream), channel_, std::move(relay),
                               std::move(accessToken), std::move(callbacks)),
                        boost::asio::detached);
}

RelayLink::~RelayLink() {
  // Posted behind all earlier sends, so Close finds their messages already queued.
  network_->Post([channel = std::move(channel_)] { channel->Close(); });
}

void RelayLink::Send(int opCode, const PacketData& data) {
  network_->Post(
      [channel = channel_, bytes = wire::EncodePacket(opCode, data)] { channel->Send(bytes); });
}

}  // namespace ember
