/*
 * Turns UTF-8 text into placed glyphs in three steps that must run in order. Shaping decodes the
 * text and records advances in ems, fitting breaks it into lines at a size that it may lower, and
 * placing turns ems into positions. Glyphs are shaped once, since ems hold at whatever size is
 * tried. Carets and hit tests read the placed result.
 */
#include "engine/render/text_layout.h"

#include <bit>
#include <charconv>
#include <limits>

#include "engine/render/font.h"

namespace ember {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;
constexpr float kSmallestFont = 1;
// A text must still fit the box that was made from its own measure, whatever the rounding.
constexpr float kSlack = 0.01f;

}  // namespace

// The text must hold at least one byte. The leading one bits of that byte give the length: 0xe2
// 0x82 0xac has three, so the lead keeps its low four bits, 2, and six bits from each of the
// others make 0x20ac.
char32_t TakeCharacter(std::string_view& text) {
  const auto take = [&text] {
    const auto byte = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    return byte;
  };
  const uint8_t lead = take();
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;

  char32_t code = lead & (0xff >> (length + 1));
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence is not taken, so it is read next as the start of a character
    // of its own.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacementCharacter;
    code = code << 6 | (take() & 0x3f);
  }
  return code;
}

namespace {

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// <color=#rrggbb> or <color=#rrggbbaa>.
std::optional<Color> TakeColorTag(std::string_view& text) {
  std::string_view rest = text;
  if (!TakePrefix(rest, "<color=#")) return std::nullopt;
  uint32_t value = 0;
  const char* end = std::from_chars(rest.data(), rest.data() + rest.size(), value, 16).ptr;
  const auto digits = static_cast<size_t>(end - rest.data());
  rest.remove_prefix(digits);
  if ((digits != 6 && digits != 8) || !TakePrefix(rest, ">")) return std::nullopt;
  text = rest;
  if (digits == 6) return Color::Hex(value);
  return Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255);
}

// The tags that are open at some place in a text.
class Markup {
 public:
  // Anything that is not a well-formed tag is left to be shown as it stands.
  bool TakeTag(std::string_view& text) {
    if (TakePrefix(text, "<b>")) {
      ++bold_;
    } else if (bold_ > 0 && TakePrefix(text, "</b>")) {
      --bold_;
    } else if (const std::optional<Color> color = TakeColorTag(text)) {
      // The depth counts on past eight while the slots are reused in a ring, so deep nesting stays
      // inside the array. A ninth open colour takes the first one's slot.
      colors_[depth_++ % colors_.size()] = *color;
    } else if (depth_ > 0 && TakePrefix(text, "</color>")) {
      --depth_;
    } else {
      return false;
    }
    return true;
  }

  bool Bold() const { return bold_ > 0; }
  std::optional<Color> Tint() const {
    if (depth_ == 0) return std::nullopt;
    return colors_[(depth_ - 1) % colors_.size()];
  }

 private:
  int bold_ = 0;
  size_t depth_ = 0;
  std::array<Color, 8> colors_;
};

// How much of the spare room lies before the text.
template <class Alignment>
float LeadingShare(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
  // Once set, a layout has at least one line, even for empty text, so no lines means that it was
  // never set. Without this test, a first call with default values would be taken for no change.
  if (!lines_.empty() && text == text_ && style == style_ && box == box_) return;
  text_ = text;
  style_ = style;
  box_ = box;
  Shape();
  Fit();
  Place();
}

void TextLayout::Shape() {
  glyphs_.clear();
  Markup markup;
  for (std::string_view rest = text_; !rest.empty();) {
    if (style_.richText && rest.front() == '<' && markup.TakeTag(rest)) continue;

    Glyph glyph{.bold = style_.bold || markup.Bold(),
                .color = markup.Tint(),
                .offset = text_.size() - rest.size()};
    glyph.code = TakeCharacter(rest);
    if (glyph.code == '\t') glyph.code = ' ';
    if (glyph.code >= ' ') {
      Font& font = Font::Get(glyph.bold);
      glyph.advance = font.Advance(glyph.code);
      if (!glyphs_.empty() && glyphs_.back().code > ' ' && glyph.code > ' ') {
        glyph.kerning = font.Kerning(glyphs_.back().code, glyph.code);
      }
    }
    glyphs_.push_back(glyph);
  }
}

// A mark set apart from its sentence, as in "Ready ?", stays on the line of the word before it.
bool TextLayout::MarkFollows(size_t next) const {
  constexpr std::u32string_view kMarks = U"?!:;";
  if (next >= glyphs_.size() || kMarks.find(glyphs_[next].code) == kMarks.npos) return false;
  return next + 1 == glyphs_.size() || glyphs_[next + 1].code <= ' ';
}

bool TextLayout::BreakLines() {
  const bool wraps = style_.wrap && box_.x > 0;
  const float room = wraps ? (box_.x + kSlack) / fontSize_ : std::numeric_limits<float>::max();
  bool wordsWhole = true;

  lines_.clear();
  Line line;
  Line upToLastWord;  // The line as it would be if it broke after its last space.
  float pen = 0;
  const auto finish = [&](Line done) {
    lines_.push_back(done);
    line = upToLastWord = {.begin = done.end, .end = done.end};
    pen = 0;
  };

  while (line.end < glyphs_.size()) {
    const Glyph& glyph = glyphs_[line.end];
    pen += glyph.advance + (line.end > line.begin ? glyph.kerning : 0);
    // Spaces may hang past the edge. A line must have some width before it breaks, or a glyph
    // wider than the box would break lines forever. With a room of 5 and glyphs 1 wide, "one two"
    // overflows at "w", goes back to the four glyphs up to the space, and measures "two" anew.
    if (glyph.code > ' ' && pen > room && line.width > 0) {
      const bool hasSpace = upToLastWord.width > 0;
      wordsWhole &= hasSpace;
      finish(hasSpace ? upToLastWord : line);
      continue;
    }
    ++line.end;
    if (glyph.code == '\n') {
      finish(line);
    } else if (glyph.code == ' ' && !MarkFollows(line.end)) {
      upToLastWord = line;
    } else {
      line.width = pen;
    }
  }
  lines_.push_back(line);
  return wordsWhole;
}

Vec2 TextLayout::Extent() const {
  const float width = std::ranges::max(lines_, {}, &Line::width).width;
  const float lines = 1 + static_cast<float>(lines_.size() - 1) * style_.lineSpacing;
  return Vec2(width, lines * Font::Get(style_.bold).LineHeight()) * fontSize_;
}

bool TextLayout::FitsAt(float fontSize) {
  // The size and the line breaks stay behind for `Place`, so the last size tried is the one used,
  // whether it fits or not.
  fontSize_ = std::max(fontSize, kSmallestFont);
  const bool wordsWhole = BreakLines();
  const Vec2 extent = Extent();
  return wordsWhole && (box_.x <= 0 || extent.x <= box_.x + kSlack) &&
         (box_.y <= 0 || extent.y <= box_.y + kSlack);
}

// From 12.5 with a minimum of 10, best fit tries 12.5, 11.5, 10.5 and 10, and stops there even if
// the text is still too large. Without best fit there is one try.
void TextLayout::Fit() {
  const float smallest = style_.bestFit ? std::max(style_.minSize, kSmallestFont) : style_.size;
  float size = style_.size;
  while (!FitsAt(size) && size > smallest) size = std::max(size - 1, smallest);
}

void TextLayout::Place() {
  const Font& font = Font::Get(style_.bold);
  const Vec2 extent = Extent();
  // The y axis points up, so the vertical share is turned round: top alignment gives 1 and leaves
  // all the spare room below. A box without size makes the room negative, which hangs the text
  // about its anchor.
  const Vec2 share(LeadingShare(style_.align), 1 - LeadingShare(style_.valign));
  bounds_.min = (box_ - extent) * share;
  bounds_.max = bounds_.min + extent;

  float baseline = bounds_.max.y - font.Ascent() * fontSize_;
  for (Line& line : lines_) {
    line.pen = {(box_.x - line.width * fontSize_) * share.x, baseline};
    for (size_t i = line.begin; i < line.end; ++i) {
      Glyph& glyph = glyphs_[i];
      if (i > line.begin) line.pen.x += glyph.kerning * fontSize_;
      glyph.position = line.pen;
      line.pen.x += glyph.advance * fontSize_;
    }
    baseline -= font.LineHeight() * style_.lineSpacing * fontSize_;
  }
}

Rect TextLayout::CaretAt(Vec2 pen) const {
  const Font& font = Font::Get(style_.bold);
  const float top = pen.y + font.Ascent() * fontSize_;
  return {{pen.x, top - font.LineHeight() * fontSize_}, {pen.x, top}};
}

Rect TextLayout::Caret(size_t offset) const {
  const auto next = std::ranges::lower_bound(glyphs_, offset, {}, &Glyph::offset);
  if (next != glyphs_.end()) return CaretAt(next->position);
  return lines_.empty() ? Rect{} : CaretAt(lines_.back().pen);
}

size_t TextLayout::OffsetAt(Vec2 point) const {
  for (const Line& line : lines_) {
    const bool last = &line == &lines_.back();
    if (!last && point.y < CaretAt(line.pen).min.y) continue;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Glyph& glyph = glyphs_[i];
      if (point.x < glyph.position.x + glyph.advance * fontSize_ / 2) return glyph.offset;
    }
    // Right of a line that is not the last, the caret goes before its final glyph, such as the
    // space or newline it broke on, since the offset after that belongs to the next line.
    if (!last) return glyphs_[line.end - 1].offset;
  }
  return text_.size();
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
  // All calls share this layout, so they must not overlap on two threads.
  static TextLayout scratch;
  scratch.Set(text, style, {width, 0});
  return scratch.Size();
}

}  // namespace ember
