// A player's place in a match's real-time session. The player leaves the match when this component
// is destroyed. Its callbacks run on the frame loop.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "services/backend/relay_link.h"

namespace ember {

// From the match-found message.
struct MatchData {
  std::string host;
  int port = 0;
  std::string accessToken;
};

class RealtimeSession : public Component {
 public:
  // The callbacks may use any component of the same object.
  void Configure(MatchData match, RealtimeCallbacks callbacks);
  // Once: a match's token opens its seat only one time.
  void Connect();

  // To every other player, reliably and in order, even if they or we are not yet seated. Does
  // nothing before Connect.
  void SendData(int opCode, const PacketData& data);

  void OnDestroy() override { link_.reset(); }

 private:
  MatchData match_;
  RealtimeCallbacks callbacks_;
  std::unique_ptr<RelayLink> link_;
};

}  // namespace ember
