/*
 * Keeps one slot's highlight, choice and pending second tap.
 */
#include "hangar/slot_choice.h"

namespace ember {

bool SlotChoice::Tap(int index) {
  // A new entry, or one whose last tap completed a change, needs a fresh first tap.
  if (index != indexOfBtn || !armed) {
    indexOfBtn = index;
    armed = true;
    return false;
  }
  armed = false;
  indexOfClick = index == indexOfClick ? kNoEntry : index;
  return true;
}

void SlotChoice::Highlight(int index) {
  indexOfBtn = index;
  armed = false;
}

Mark SlotChoice::MarkOf(int index) const {
  const bool asksForTap = armed && index == indexOfBtn;
  // Tested first, so the partner's entry reads as taken even while highlighted.
  if (index == indexOfPartner) return Mark::Taken;
  if (index == indexOfClick) return asksForTap ? Mark::Releasing : Mark::Chosen;
  if (index == indexOfBtn) return asksForTap ? Mark::Offered : Mark::Shown;
  return Mark::None;
}

}  // namespace ember
