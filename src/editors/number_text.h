// Numbers as people type them, and as the editors' files list them.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace ember {

// Nothing unless all of the text, blanks around it aside, is one finite number that fits the type.
template <class Number>
std::optional<Number> NumberIn(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace ember
