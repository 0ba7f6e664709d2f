/*
 * Lays out short strings and checks where lines break, which tags disappear, how kerning and best
 * fit change sizes, and whether carets lead back to their offsets. The wrap width is measured from
 * the font, so the table of breaks needs no pixel sizes. Shown turns the glyphs into one string
 * for that comparison.
 */
#include "engine/render/text_layout.h"

#include "support/engine_test.h"

namespace ember {
namespace {

using TextLayoutTest = EngineTest;

// What is shown, with a bar between lines.
std::u32string Shown(const TextLayout& layout) {
  std::u32string shown;
  const TextLayout::Glyph* last = nullptr;
  for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
    // Newlines stay among the glyphs, so an empty line still shows: "0\n\n0" gives "0\n|\n|0".
    if (last != nullptr && glyph.position.y != last->position.y) shown += U'|';
    shown += glyph.code;
    last = &glyph;
  }
  return shown;
}

TEST_F(TextLayoutTest, BreaksLinesAndReadsTags) {
  const float sixDigits = MeasureText("000000", {}).x;
  // A question mark after a space clings to the word before it, so "0000 ?" moves down whole; with
  // more text joined to it, it may start a line. Each broken UTF-8 sequence becomes one U+FFFD.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"000000", U"000000"},
      {"00 00 000", U"00 00 |000"},
      {"00000000 0", U"000000|00 0"},
      {"0 0000 ?", U"0 |0000 ?"},
      {"0 0000 ?0", U"0 0000 |?0"},
      {"0\n\n0", U"0\n|\n|0"},
      {"<b>0</b><color=#ff0000>1</color>", U"01"},
      {"1<2", U"1<2"},
      {"</b>", U"</b>"},
      {"é\xff\xe2\x82", U"é\ufffd\ufffd"},
  };
  TextLayout layout;
  for (const auto& [text, shown] : cases) {
    layout.Set(text, {}, {sixDigits, 0});
    EXPECT_EQ(Shown(layout), shown) << text;
  }
  layout.Set("<b>0", {.richText = false});
  EXPECT_EQ(Shown(layout), U"<b>0");
}

TEST_F(TextLayoutTest, OnlyPairsThatTheFontKernsAreDrawnTogether) {
  const auto width = [](std::string_view text) { return MeasureText(text, {.size = 100}).x; };
  EXPECT_NEAR(width("oo"), 2 * width("o"), 0.01);
  EXPECT_LT(width("AV"), width("A") + width("V") - 1);
}

TEST_F(TextLayoutTest, BestFitShrinksRatherThanSplitAWordButNotBelowItsMinimum) {
  TextLayout layout;
  layout.Set("Unbelievable", {.size = 40, .bestFit = true}, {150, 200});
  EXPECT_EQ(layout.LineCount(), 1);
  EXPECT_NEAR(layout.Size().x, 145, 5);

  layout.Set("Unbelievable", {.size = 40, .bestFit = true, .minSize = 16}, {3, 3});
  EXPECT_EQ(layout.FontSize(), 16);
}

TEST_F(TextLayoutTest, CaretsLeadBackToTheirOffsets) {
  TextLayout layout;
  layout.Set("né\nab\n", {.align = HAlign::Right, .valign = VAlign::Top}, {100, 100});
  EXPECT_NEAR(layout.Caret(3).max.x, 100, 0.01);
  EXPECT_NEAR(layout.Caret(3).max.y, 100, 0.01);
  // Offsets count bytes. The é takes bytes 1 and 2, so 2 is no caret position and is left out; 7
  // is the empty line after the last newline.
  for (const size_t offset : {0, 1, 3, 4, 5, 6, 7}) {
    EXPECT_EQ(layout.OffsetAt(layout.Caret(offset).Centre()), offset);
  }
}

}  // namespace
}  // namespace ember
