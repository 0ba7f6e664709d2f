/*
 * Joins a match through its relay, sharing the backend connection's network thread and bringing
 * callbacks to the frame loop. Configure has to come before Connect, which copies the match and
 * callbacks into the link.
 */
#include "services/backend/realtime_session.h"

#include "services/backend/backend_client.h"
#include "services/backend/backend_connection.h"
#include "services/http/frame_loop.h"

namespace ember {

void RealtimeSession::Configure(MatchData match, RealtimeCallbacks callbacks) {
  match_ = std::move(match);
  callbacks_ = std::move(callbacks);
}

void RealtimeSession::Connect() {
  if (link_) return;
  const BackendClient& backend = Backend();
  Url relay{.host = match_.host, .port = static_cast<uint16_t>(match_.port)};
  // A relay beyond loopback is always reached securely; one on loopback follows the backend's own
  // address.
  relay.secure = backend.url_.secure || !relay.IsLoopback();
  link_ = std::make_unique<RelayLink>(
      backend.connection_->Network(), relay, match_.accessToken,
      RealtimeCallbacks{OnFrameLoop(this, callbacks_.onPlayerConnected),
                        OnFrameLoop(this, callbacks_.onPlayerDisconnected),
                        OnFrameLoop(this, callbacks_.onReady),
                        OnFrameLoop(this, callbacks_.onPacket)});
}

void RealtimeSession::SendData(int opCode, const PacketData& data) {
  // Data sent before Connect is dropped.
  if (link_) link_->Send(opCode, data);
}

}  // namespace ember
