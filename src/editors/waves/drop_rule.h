// Three numbers that a wave file keeps with its wave, written "goal-type-item".
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

struct DropRule {
  int Goal = 0;
  int Type = 0;
  int Item = 0;

  // All zeros stand for "a new rule", and a minus sign would read as a separator.
  bool IsStorable() const;
  std::string Text() const;

  bool operator==(const DropRule&) const = default;
};

// A list of rules is written "2-1-5,3-0-1".
std::string WriteDropRules(std::span<const DropRule> rules);
// Nothing if any piece is not three whole numbers.
std::optional<std::vector<DropRule>> ReadDropRules(std::string_view text);

}  // namespace ember
