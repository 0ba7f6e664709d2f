// Brings a network thread's callbacks to the frame loop.
#pragma once

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/mailbox.h"

namespace ember {

// Gives a function that any thread may call. `callback` then runs in a coming frame with copies of
// the arguments, unless its owner is gone.
template <class Callback>
auto OnFrameLoop(Owner owner, Callback callback) {
  return [mailbox = Engine::Get().Mailbox(), owner, callback](auto... arguments) {
    mailbox->Post(owner, std::bind_front(callback, std::move(arguments)...));
  };
}

}  // namespace ember
