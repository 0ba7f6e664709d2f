// The match that the backend found, kept from the arena screen until the battle opens its real-time
// session.
#pragma once

#include <string>
#include <vector>

namespace ember {

struct RTSessionInfo {
  struct RTPlayer {
    std::string displayName;
    std::string id;  // at the backend
    int peerID = 0;  // in the session
    bool isOnline = false;
  };

  std::string hostURL;       // of the relay
  std::string acccessToken;  // never log this
  int portID = 0;
  std::string matchID;
  std::vector<RTPlayer> playerList;
};

}  // namespace ember
