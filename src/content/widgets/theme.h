// The colours and measures that all screens share. Screens are laid out for 540 x 960 units, and
// get more width (up to 720) or more height (up to 1260) on other shapes.
#pragma once

#include "engine/core/color.h"

namespace ember::theme {

inline constexpr Color kText = Color::Hex(0xf2f6ff);
inline constexpr Color kMuted = Color::Hex(0x93a7d4);
inline constexpr Color kOnEmber = Color::Hex(0x2a1200);
inline constexpr Color kGold = Color::Hex(0xffd166);
inline constexpr Color kEmber = Color::Hex(0xff8a2b);
inline constexpr Color kCyan = Color::Hex(0x4fd6ff);
inline constexpr Color kGood = Color::Hex(0x7df09a);
inline constexpr Color kBad = Color::Hex(0xff6b6b);
inline constexpr Color kSpace = Color::Hex(0x060a1c);
inline constexpr Color kShade = Color::Hex(0x02040e, 0.78f);

inline constexpr float kSmallText = 16;  // Nothing is smaller.
inline constexpr float kBodyText = 20;
inline constexpr float kHeadingText = 26;
inline constexpr float kTitleText = 34;

inline constexpr float kMargin = 16;
inline constexpr float kGap = 10;
inline constexpr float kButtonHeight = 60;
inline constexpr float kMinTouch = 44;

}  // namespace ember::theme
