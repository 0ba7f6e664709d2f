/*
 * Reads, writes and finds values whose C++ type is known only through a FieldType. Find walks a
 * dotted path one step at a time through Child, while ToText and FromText choose by kind and leave
 * records and sequences to JSON. A single value that won't parse leaves its field untouched. The
 * setters are const because a FieldRef only points at the value it changes.
 */
#include "engine/storage/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/storage/json.h"

namespace ember {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // The whole text must be a number, so "12px" fails, as does an empty text. from_chars also reads
  // "inf" and "nan" as floats, which the last test refuses.
  if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<bool> ParseBool(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

std::optional<int> IndexOfMember(const FieldType& type, std::string_view name) {
  const auto found = std::ranges::find(type.memberNames, name);
  if (found == type.memberNames.end()) return std::nullopt;
  return found - type.memberNames.begin();
}

template <class T>
bool Assign(const FieldRef& field, const std::optional<T>& value) {
  if (value) field.As<T>() = *value;
  return value.has_value();
}

std::optional<FieldRef> Child(const FieldRef& parent, std::string_view step) {
  if (parent.Kind() == FieldKind::Record) {
    if (const auto index = IndexOfMember(parent.Type(), step)) return parent.Members()[*index];
  } else if (parent.Type().element) {
    // An index must lie below the present size, so step "0" into an empty optional finds nothing.
    const auto index = ParseNumber<std::size_t>(step);
    if (index && *index < parent.Size()) return parent[*index];
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string_view> NameList::Split() const {
  constexpr std::string_view kSeparators = ", ";
  std::vector<std::string_view> names;
  std::size_t start = members.find_first_not_of(kSeparators);
  while (start != std::string_view::npos) {
    const std::size_t end = members.find_first_of(kSeparators, start);
    // After the last name `end` is npos: substr then takes the rest, and the next search finds
    // nothing and ends the loop. The names are views into `members` and live no longer than its
    // text.
    names.push_back(members.substr(start, end - start));
    start = members.find_first_not_of(kSeparators, end);
  }
  return names;
}

// An enumeration may not be read or written through a pointer to int, so these two copy bytes.
int FieldRef::Number() const {
  int number;
  std::memcpy(&number, address_, sizeof number);
  return number;
}

void FieldRef::SetNumber(int number) const { std::memcpy(address_, &number, sizeof number); }

std::size_t FieldRef::Refill(std::size_t count) const {
  if (type_->resize) {
    // Emptied first so that no old element survives with its values. Asked for 3, an optional ends
    // up with one element and 1 is returned.
    type_->resize(address_, 0);
    type_->resize(address_, count);
  }
  return std::min(count, Size());
}

std::optional<FieldRef> FieldRef::Find(std::string_view path) const {
  const std::size_t dot = path.find('.');
  const std::optional<FieldRef> child = Child(*this, path.substr(0, dot));
  // "EasyStar.0.2" finds EasyStar, then looks up "0.2" in it, and so on; the first step that fails
  // ends the search with nothing.
  return child && dot != std::string_view::npos ? child->Find(path.substr(dot + 1)) : child;
}

std::string FieldRef::ToText() const {
  switch (Kind()) {
    case FieldKind::Bool:
      return As<bool>() ? "true" : "false";
    case FieldKind::Int:
    case FieldKind::Enum: {
      const auto& names = type_->memberNames;
      // The cast makes a negative number huge, so -1 fails this test just as a number past the
      // last name does, and both are written as digits.
      const bool named = static_cast<std::size_t>(Number()) < names.size();
      return named ? std::string(names[Number()]) : std::to_string(Number());
    }
    case FieldKind::Float:
      // Without a precision, fmt writes the shortest text that reads back as the same float.
      return fmt::format("{}", As<float>());
    case FieldKind::String:
      return As<std::string>();
    case FieldKind::Date:
      return As<DateTime>().ToString();
    default:
      return WriteJson(*this);
  }
}

bool FieldRef::FromText(std::string_view text) const {
  switch (Kind()) {
    case FieldKind::Bool:
      return Assign(*this, ParseBool(text));
    case FieldKind::Int:
    case FieldKind::Enum: {
      // A plain int has no member names, so it goes on to the number. A name's place in the list
      // is its value: for names "a, b", both "b" and "1" store 1.
      std::optional<int> number = IndexOfMember(*type_, text);
      if (!number) number = ParseNumber<int>(text);
      if (number) SetNumber(*number);
      return number.has_value();
    }
    case FieldKind::Float:
      return Assign(*this, ParseNumber<float>(text));
    case FieldKind::String:
      As<std::string>() = text;
      return true;
    case FieldKind::Date:
      return Assign(*this, DateTime::Parse(text));
    default:
      return !ReadJson(text, *this);
  }
}

}  // namespace ember
