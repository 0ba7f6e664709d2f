/*
 * Hands each Referable a slot whose generation count tells handles whether the target lives, and
 * recycles slots through a free list.
 */
#include "engine/core/ref.h"

#include <vector>

#include "engine/core/log.h"

namespace ember {
namespace {

struct Slots {
  std::vector<uint32_t> generations{0};
  std::vector<uint32_t> free;
};

// Never destroyed: static handles may be read while the process shuts down.
Slots& AllSlots() {
  static auto* slots = new Slots;
  return *slots;
}

constinit uint32_t emptySlot = 0;

}  // namespace

constinit uint32_t* Referable::generations_ = &emptySlot;

Referable::Referable() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    slot_ = static_cast<uint32_t>(slots.generations.size());
    slots.generations.push_back(0);
    // Growing may have moved the array.
    generations_ = slots.generations.data();
  } else {
    slot_ = slots.free.back();
    slots.free.pop_back();
  }
}

Referable::~Referable() {
  MarkDestroyed();
  // MarkDestroyed has left the count odd, so this makes it even: 4, 5, 6. Old handles hold 4 and
  // no longer match when the slot is reused.
  ++generations_[slot_];
  AllSlots().free.push_back(slot_);
}

void Referable::FailEmpty() {
  LogFailure("Followed a reference that is empty, or whose target is gone");
  std::abort();
}

}  // namespace ember
