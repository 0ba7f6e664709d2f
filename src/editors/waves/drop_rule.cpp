/*
 * Writes drop rules as text and reads them back. ReadDropRules splits at the commas, ReadRule
 * splits each piece at the minus signs, and one bad piece rejects the whole list.
 */
#include "editors/waves/drop_rule.h"

#include <fmt/format.h>

#include "editors/number_text.h"

namespace ember {
namespace {

// Empty pieces are kept: "2--5" gives "2", "" and "5", and the empty one then fails as a number.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::optional<DropRule> ReadRule(std::string_view text) {
  const std::vector<std::string_view> numbers = Pieces(text, '-');
  // A negative first number, as in "-1-0-5", makes four pieces and is refused.
  if (numbers.size() != 3) return std::nullopt;
  const auto goal = NumberIn<int>(numbers[0]);
  const auto type = NumberIn<int>(numbers[1]);
  const auto item = NumberIn<int>(numbers[2]);
  if (!goal || !type || !item) return std::nullopt;
  return DropRule{*goal, *type, *item};
}

}  // namespace

bool DropRule::IsStorable() const {
  return *this != DropRule{} && Goal >= 0 && Type >= 0 && Item >= 0;
}

std::string DropRule::Text() const { return fmt::format("{}-{}-{}", Goal, Type, Item); }

std::string WriteDropRules(std::span<const DropRule> rules) {
  std::string text;
  // A rule's text is never empty, so an empty text means the first rule, which takes no comma.
  for (const DropRule& rule : rules) text += (text.empty() ? "" : ",") + rule.Text();
  return text;
}

std::optional<std::vector<DropRule>> ReadDropRules(std::string_view text) {
  std::vector<DropRule> rules;
  // Splitting an empty text would give one empty piece and fail, whereas no text means no rules.
  if (text.empty()) return rules;
  for (const std::string_view piece : Pieces(text, ',')) {
    const std::optional<DropRule> rule = ReadRule(piece);
    if (!rule) return std::nullopt;
    rules.push_back(*rule);
  }
  return rules;
}

}  // namespace ember
