// The two-tap rule of a slot that can also be emptied: one tap highlights an entry and a second
// chooses it; two more on the chosen entry release it.
#pragma once

#include "hangar/hangar_view.h"

namespace ember {

struct SlotChoice {
  int indexOfClick = kNoEntry;    // In the slot.
  int indexOfPartner = kNoEntry;  // In the other slot of the same kind.
  int indexOfBtn = kNoEntry;      // Highlighted.
  // One more tap on the highlighted entry will choose or release it.
  bool armed = false;

  // True if the slot's entry has changed.
  bool Tap(int index);
  // For an entry that cannot be chosen.
  void Highlight(int index);
  Mark MarkOf(int index) const;
};

}  // namespace ember
