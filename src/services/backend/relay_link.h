// One player's seat at a match's relay, held for as long as the link lives. Its callbacks run on
// the network thread; game code uses RealtimeSession, which brings them to the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/http/network_thread.h"
#include "services/http/url.h"
#include "services/protocol/packet.h"

namespace ember {

namespace wire {
class Channel;
}

struct RealtimeCallbacks {
  std::function<void(int peerId)> onPlayerConnected = [](int) {};
  // The other player has left, or never came. Everything they sent has been delivered before.
  std::function<void(int peerId)> onPlayerDisconnected = [](int) {};
  // True once seated. False if the seat is refused or our own connection is lost, which is final.
  std::function<void(bool ready)> onReady = [](bool) {};
  std::function<void(const RealtimePacket&)> onPacket = [](const RealtimePacket&) {};
};

class RelayLink {
 public:
  RelayLink(std::shared_ptr<NetworkThread> network, Url relay, std::string accessToken,
            RealtimeCallbacks callbacks);
  RelayLink(const RelayLink&) = delete;
  // Leaves the match in the background, after what has been sent is delivered. The callbacks may
  // run until then.
  ~RelayLink();

  // To every other player, reliably and in order. May be called before the seat is taken.
  void Send(int opCode, const PacketData& data);

 private:
  std::shared_ptr<NetworkThread> network_;
  std::shared_ptr<wire::Channel> channel_;
};

}  // namespace ember
