// A text broken into lines and placed in a box, ready to be measured or drawn again and again. It
// needs no window. Its units are the caller's, with the origin at the box's bottom left corner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace ember {

// Takes one character off the front of UTF-8 text. A stray byte reads as the replacement character.
char32_t TakeCharacter(std::string_view& text);

enum class HAlign : uint8_t { Left, Centre, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

struct TextStyle {
  float size = 20;  // The height of an em.
  bool bold = false;
  HAlign align = HAlign::Centre;
  VAlign valign = VAlign::Middle;
  bool wrap = true;      // A box without width never wraps.
  bool bestFit = false;  // Shrinks, down to `minSize`, until the text fits the box.
  float minSize = 10;
  float lineSpacing = 1;
  bool richText = true;  // Obeys <b> and <color=#rrggbb>. Switch it off for what players type.

  bool operator==(const TextStyle&) const = default;
};

class TextLayout {
 public:
  struct Glyph {
    char32_t code = 0;
    bool bold = false;
    std::optional<Color> color;
    size_t offset = 0;  // Where it begins in the text, in bytes.
    float advance = 0;  // In ems, as is the next.
    float kerning = 0;  // Against the glyph before it.
    Vec2 position{0};   // On the baseline.
  };

  // Costs only a comparison when nothing has changed. A box without size is an anchor point.
  void Set(std::string_view text, const TextStyle& style, Vec2 box = Vec2(0));

  // The extent of the lines, which may be more than the box.
  Vec2 Size() const { return bounds_.Size(); }
  const Rect& Bounds() const { return bounds_; }
  // The style's size, or what best fit made of it.
  float FontSize() const { return fontSize_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  std::span<const Glyph> Glyphs() const { return glyphs_; }

  // The line, without width, on which a caret stands before the byte at `offset`.
  Rect Caret(size_t offset) const;
  // The offset of the caret that is nearest to a point.
  size_t OffsetAt(Vec2 point) const;

 private:
  friend class Painter;

  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;  // In ems, without trailing spaces.
    Vec2 pen{0};      // Where the next glyph would stand.
  };

  void Shape();
  // False if a word had to be split.
  bool MarkFollows(size_t next) const;
  bool BreakLines();
  Vec2 Extent() const;
  bool FitsAt(float fontSize);
  void Fit();
  void Place();
  Rect CaretAt(Vec2 pen) const;

  std::string text_;
  TextStyle style_;
  Vec2 box_{0};
  float fontSize_ = 0;
  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
  Rect bounds_;

  // How the painter tells a text at rest from one that is growing or shrinking.
  mutable float drawnScale_ = 0;
  mutable uint64_t drawnFrame_ = 0;
  mutable bool resizing_ = false;
};

// The room that a text takes, wrapped at `width` if that is given.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width = 0);

}  // namespace ember
