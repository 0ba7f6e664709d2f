// When to give the memory of closed connections back to the system. The allocator keeps what the
// network thread frees for that thread's own use, and the next crowd of connections never fits the
// gaps that the last one left, so without this a long-running server grows with every crowd.
// Giving back takes time in proportion to what is free, so it is done each time the connections
// open have halved, and only once there has been a crowd: a steady load never pays for it.
#pragma once

#include <algorithm>

namespace ember::server {

class FreedMemory {
 public:
  static constexpr int kCrowd = 64;

  void Opened() {
    mostSinceGiven_ = std::max(mostSinceGiven_, ++open_);
    crowded_ = crowded_ || open_ >= kCrowd;
  }

  // Whether to give back now.
  bool Closed() {
    --open_;
    if (!crowded_ || open_ * 2 > mostSinceGiven_) return false;
    mostSinceGiven_ = open_;
    crowded_ = open_ > 0;
    return true;
  }

 private:
  int open_ = 0;
  int mostSinceGiven_ = 0;
  bool crowded_ = false;  // Since the server was last empty.
};

// Gives back the free gaps of every thread's heap, but keeps the free end of the main one, which
// a game that hosts this server keeps warm.
void GiveBackFreedMemory();

}  // namespace ember::server
