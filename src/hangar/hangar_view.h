// What the hangar's panels all show in the same way: the marks of the two-tap rule, bars, numbers
// and refusals.
#pragma once

#include <iterator>
#include <string>

#include "screens/controls/ship_item.h"

namespace ember {

class UIButtonSimple;

inline constexpr int kNoEntry = -1;
// Tints what is not unlocked yet.
inline constexpr Color kLockedShade = Color::Hex(0x7384b8);

// How an entry stands under the two-tap rule. Its caption says what the next tap will do.
enum class Mark {
  None,
  Shown,    // Its details are up, but one more tap would not choose it.
  Offered,  // One more tap chooses it.
  Chosen,
  Releasing,  // It is chosen, and one more tap takes it out.
  Taken,      // The other slot holds it.
};

// An entry of one of the lists. Its `descTxt` is the caption.
class RosterEntry : public ShipItem {
 public:
  Ref<Object> tapHint;  // Asks for one more tap.
};

// `restingCaption` is for the marks that have no caption of their own.
void ShowMark(RosterEntry& entry, Mark mark, const std::string& restingCaption);

// Activates the object of one view of the list, and deactivates the rest.
void ShowOnly(const auto& views, int index) {
  for (int each = 0; each < std::ssize(views); ++each) {
    views[each]->object->SetActive(each == index);
  }
}

void SetGrey(Image& image, bool grey);
// Grey and faint, for a control that would do nothing now.
void ShowIdle(UIButtonSimple& control, bool idle);
// Slides a bar to show `value` beside the best there is.
void ShowStat(Image& bar, float value, float best);
// Up to seven significant digits, with no trailing zeros.
std::string FloatText(float value);

// Over the current page, with only the close control.
void ShowRefusal(const std::string& message);

}  // namespace ember
