/*
 * Splits an address at its last @ and checks each side by its own rules. The part before it is
 * judged as written, while a domain is first turned into ASCII by libidn2, so the label and length
 * rules apply to the converted form. A host in square brackets skips that and must look like an
 * IPv4 address.
 */
#include "online/kit/utilities.h"

#include <idn2.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ember::Utilities {
namespace {

constexpr std::string_view kLocalSymbols = "_!#$%&'*+-/=?^`{|}~";
constexpr size_t kShortestEnding = 2;
constexpr size_t kLongestEnding = 24;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlphanumeric(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsEnclosed(std::string_view text, char open, char close) {
  // More than two characters means that something stands between the marks, so a bare pair of
  // quotes fails.
  return text.size() > 2 && text.front() == open && text.back() == close;
}

// Letters, digits and `symbols`, and not empty.
bool IsRun(std::string_view text, std::string_view symbols) {
  return !text.empty() && std::ranges::all_of(text, [symbols](char c) {
    return IsAlphanumeric(c) || symbols.find(c) != symbols.npos;
  });
}

std::vector<std::string_view> SplitAtDots(std::string_view text) {
  std::vector<std::string_view> pieces;
  // Empty pieces are kept: "a..b" gives "a", "" and "b", and IsRun then refuses the middle one.
  // The result holds at least one piece, even for empty text.
  for (size_t dot; (dot = text.find('.')) != text.npos; text.remove_prefix(dot + 1)) {
    pieces.push_back(text.substr(0, dot));
  }
  pieces.push_back(text);
  return pieces;
}

bool IsLocalPart(std::string_view text) {
  if (IsEnclosed(text, '"', '"')) return true;
  const auto isRun = [](std::string_view run) { return IsRun(run, kLocalSymbols); };
  // The order matters: once every run has passed, the text is not empty and front and back may be
  // read.
  return std::ranges::all_of(SplitAtDots(text), isRun) && IsAlphanumeric(text.front()) &&
         IsAlphanumeric(text.back());
}

bool IsIpv4(std::string_view text) {
  const auto numbers = SplitAtDots(text);
  return numbers.size() == 4 && std::ranges::all_of(numbers, [](std::string_view number) {
           return !number.empty() && number.size() <= 3 && std::ranges::all_of(number, IsDigit);
         });
}

bool IsDomain(std::string_view text) {
  const auto labels = SplitAtDots(text);
  const auto isLabel = [](std::string_view label) { return IsRun(label, "-") && label[0] != '-'; };
  const std::string_view ending = labels.back();
  // The label check comes before ending.back(), which needs a label that is not empty. "localhost"
  // fails for having one label; "example.com" passes with an ending of three.
  return labels.size() > 1 && std::ranges::all_of(labels, isLabel) && ending.back() != '-' &&
         ending.size() >= kShortestEnding && ending.size() <= kLongestEnding;
}

// The domain's ASCII form, or nothing if it has none.
std::string DomainMapper(std::string_view domain) {
  // c_str would end at an embedded null, and whatever follows it would go unchecked.
  if (domain.find('\0') != domain.npos) return {};
  char* mapped = nullptr;
  const int status = idn2_to_ascii_8z(std::string(domain).c_str(), &mapped, IDN2_NONTRANSITIONAL);
  std::string ascii = status == IDN2_OK ? mapped : "";
  idn2_free(mapped);
  return ascii;
}

}  // namespace

bool IsValidEmail(std::string_view address) {
  // The last @ is the divider, since a quoted local part may hold others, as in "a@b"@example.com.
  const size_t at = address.rfind('@');
  if (at == address.npos || !IsLocalPart(address.substr(0, at))) return false;
  const std::string_view host = address.substr(at + 1);
  if (IsEnclosed(host, '[', ']')) return IsIpv4(host.substr(1, host.size() - 2));
  return IsDomain(DomainMapper(host));
}

}  // namespace ember::Utilities
