// The one door from other threads into the frame loop.
#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace ember {

class Mailbox {
 public:
  // From any thread. `action` runs early in a coming frame, if its owner is still alive then.
  void Post(Owner owner, std::function<void()> action) {
    const std::lock_guard lock(mutex_);
    letters_.push_back({owner, std::move(action)});
  }

  void Deliver() {
    std::unique_lock lock(mutex_);
    const std::vector<Letter> letters = std::exchange(letters_, {});
    lock.unlock();
    for (const Letter& letter : letters) {
      if (letter.owner.Alive()) letter.action();
    }
  }

 private:
  struct Letter {
    Owner owner;
    std::function<void()> action;
  };

  std::mutex mutex_;
  std::vector<Letter> letters_;
};

}  // namespace ember
