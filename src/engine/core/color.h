// A colour with straight alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>

namespace ember {

// Holds four unclamped floats, so a sum may leave the range until its user brings it back.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Color::Hex(0xf26a1b) is the colour that the art calls #f26a1b.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // For 0xf26a1b, a shift of 16 leaves 0xf2, or 242, which gives about 0.949. The mask drops the
    // higher channels, and any bits above the lowest 24.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // The operators treat alpha like the other channels, so white plus white has alpha 2. Together
  // they let Lerp blend colours.
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace ember
