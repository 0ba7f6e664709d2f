#include "engine/storage/utf8.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

TEST(Utf8, EachIllFormedPartBecomesOneReplacementCharacter) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"Zoë ✈ 𝄞", "Zoë ✈ 𝄞"},
      {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},  // the last code point
      {"Zo\xEB", "Zo\uFFFD"},                    // a Latin-1 byte
      {"\x80!", "\uFFFD!"},                      // a stray continuation
      {"\xE2\x9C", "\uFFFD"},                    // cut short at the end
      {"\xE2\x9C!", "\uFFFD!"},                  // and in the middle
      {"\xF0\x9D\x84", "\uFFFD"},
      {"\xC0\xAF", "\uFFFD\uFFFD"},  // an overlong form
      {"\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xF5\xFE\xFF", "\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& [text, mended] : cases) {
    EXPECT_EQ(MendedUtf8(text), mended) << testing::PrintToString(text);
    EXPECT_EQ(IsUtf8(text), text == mended) << testing::PrintToString(text);
    EXPECT_TRUE(IsUtf8(mended));
  }
}

}  // namespace
}  // namespace ember
