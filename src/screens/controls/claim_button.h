// The two looks of a button that claims a reward: lit, and greyed out.
#pragma once

#include "engine/ui/text.h"
#include "screens/controls/ui_button_simple.h"

namespace ember {

inline void ShowClaimButton(UIButtonSimple& button, bool lit) {
  constexpr Color kOnLit = Color::Hex(0x2a1200);
  constexpr Color kOnGrey = Color::Hex(0xc3cce3);
  button.avatar->sprite = GetSprite(lit ? "button_primary" : "button_disabled");
  button.object->GetInChildren<Text>()->color = lit ? kOnLit : kOnGrey;
}

}  // namespace ember
