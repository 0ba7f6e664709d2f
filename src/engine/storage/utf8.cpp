#include "engine/storage/utf8.h"

#include <cstdint>

namespace ember {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The well-formed sequences, by their first byte. Only the second byte has a narrower range than
// the usual continuation 80 to BF: that is what rules out overlong forms, surrogates and code
// points beyond U+10FFFF.
struct Lead {
  std::uint8_t first, last;
  std::size_t length;
  std::uint8_t secondLow, secondHigh;
};

constexpr Lead kLeads[] = {
    {0x00, 0x7F, 1, 0x00, 0x00},  //
    {0xC2, 0xDF, 2, 0x80, 0xBF},  //
    {0xE0, 0xE0, 3, 0xA0, 0xBF},  // no overlong forms
    {0xE1, 0xEC, 3, 0x80, 0xBF},  //
    {0xED, 0xED, 3, 0x80, 0x9F},  // no surrogates
    {0xEE, 0xEF, 3, 0x80, 0xBF},  //
    {0xF0, 0xF0, 4, 0x90, 0xBF},  // no overlong forms
    {0xF1, 0xF3, 4, 0x80, 0xBF},  //
    {0xF4, 0xF4, 4, 0x80, 0x8F},  // nothing beyond U+10FFFF
};

struct Sequence {
  std::size_t length;
  bool wellFormed;
};

// The character at the front of a text that is not empty, or the longest part there that could
// have begun one.
Sequence FirstSequence(std::string_view text) {
  const auto byte = [text](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
  for (const Lead& lead : kLeads) {
    if (byte(0) < lead.first || byte(0) > lead.last) continue;
    std::uint8_t low = lead.secondLow, high = lead.secondHigh;
    for (std::size_t at = 1; at < lead.length; ++at, low = 0x80, high = 0xBF) {
      if (at >= text.size() || byte(at) < low || byte(at) > high) return {at, false};
    }
    return {lead.length, true};
  }
  return {1, false};
}

}  // namespace

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const Sequence first = FirstSequence(text);
    if (!first.wellFormed) return false;
    text.remove_prefix(first.length);
  }
  return true;
}

std::string MendedUtf8(std::string_view text) {
  std::string mended;
  mended.reserve(text.size());
  while (!text.empty()) {
    const Sequence first = FirstSequence(text);
    mended += first.wellFormed ? text.substr(0, first.length) : kReplacementCharacter;
    text.remove_prefix(first.length);
  }
  return mended;
}

}  // namespace ember
