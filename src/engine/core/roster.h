// A list that keeps the order of joining, and that members may join and leave at no cost, even
// while it is being visited. The frame's steps, the renderers and the colliders are kept in these.
#pragma once

#include <cstddef>
#include <vector>

namespace ember {

// A member's place in one roster. The member keeps it, and must leave before it goes.
struct RosterSeat {
  int index = -1;
};

template <class T>
class Roster {
 public:
  void Join(T& member, RosterSeat& seat) {
    if (seat.index >= 0) return;
    // A roster that nobody visits (renderers, when nothing is drawn) must not grow for ever.
    if (gaps_ * 2 > entries_.size()) CloseGaps();
    seat.index = static_cast<int>(entries_.size());
    entries_.push_back({&member, &seat});
  }

  void Leave(RosterSeat& seat) {
    if (seat.index < 0) return;
    entries_[static_cast<size_t>(seat.index)] = {};
    seat.index = -1;
    ++gaps_;
  }

  // Those who join during a visit wait for the next one.
  template <class Visitor>
  void ForEach(Visitor&& visit) {
    CloseGaps();
    ++visits_;
    for (size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (T* member = entries_[i].member) visit(*member);
    }
    --visits_;
  }

  size_t Size() const { return entries_.size() - gaps_; }

 private:
  struct Entry {
    T* member = nullptr;
    RosterSeat* seat = nullptr;
  };

  void CloseGaps() {
    if (gaps_ == 0 || visits_ > 0) return;
    size_t kept = 0;
    for (const Entry entry : entries_) {
      if (entry.member == nullptr) continue;
      entry.seat->index = static_cast<int>(kept);
      entries_[kept++] = entry;
    }
    entries_.resize(kept);
    gaps_ = 0;
  }

  std::vector<Entry> entries_;
  size_t gaps_ = 0;
  int visits_ = 0;
};

}  // namespace ember
