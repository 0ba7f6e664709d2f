// A record lists its fields once, and JSON, XML, the binary saves and field paths all work from
// that list:
//
//   struct Mission {
//     int levelMission = 0;
//     int process = 0;
//     EMBER_FIELDS(Mission, levelMission, process)
//   };
//
// A field is a bool, int, float, std::string, DateTime, enumeration or record, or a std::vector,
// std::array, DynamicArray or std::optional of those.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/storage/date_time.h"

#define EMBER_FIELDS(Record, ...)                                        \
  static constexpr ::ember::NameList kFieldNames{#Record, #__VA_ARGS__}; \
  template <class Visitor>                                               \
  auto VisitFields(Visitor&& visitor) {                                  \
    return visitor(__VA_ARGS__);                                         \
  }

// Declares an enumeration, numbered from 0, whose values are also known by name.
#define EMBER_ENUM(Enum, ...)                                                 \
  enum class Enum { __VA_ARGS__ };                                            \
  constexpr ::ember::NameList NamesOf(Enum) { return {#Enum, #__VA_ARGS__}; } \
  static_assert(true)

namespace ember {

// A type's name, and those of its members as they were written: "a, b, c".
struct NameList {
  std::string_view type;
  std::string_view members;

  std::vector<std::string_view> Split() const;
};

// A vector that a save file keeps as a plain array, where a std::vector is kept as a list.
template <class T>
struct DynamicArray : std::vector<T> {
  using std::vector<T>::vector;
};

enum class FieldKind { Bool, Int, Float, String, Date, Enum, Record, List, Array, Optional };

class FieldRef;

// All that the file formats know of a C++ type.
struct FieldType {
  FieldKind kind;

  // Records and enumerations.
  std::string_view name = {};
  std::vector<std::string_view> memberNames = {};
  std::vector<FieldRef> (*members)(void* record) = nullptr;

  // Lists, arrays and optionals, which are sequences of at most one. A fixed array has no resize.
  const FieldType* element = nullptr;
  std::size_t (*size)(void* sequence) = nullptr;
  void* (*at)(void* sequence, std::size_t index) = nullptr;
  void (*resize)(void* sequence, std::size_t size) = nullptr;
};

template <class T>
const FieldType& FieldTypeOf();

// A reference to a value of any such type, a whole record included.
class FieldRef {
 public:
  template <class T>
  requires(!std::is_const_v<T> && !std::is_same_v<T, FieldRef>) FieldRef(T& value)
      : type_(&FieldTypeOf<T>()), address_(&value) {}

  // For code that only reads.
  template <class T>
  static FieldRef Viewing(const T& value) {
    return const_cast<T&>(value);
  }

  const FieldType& Type() const { return *type_; }
  FieldKind Kind() const { return type_->kind; }

  // The value itself; T must be its own type.
  template <class T>
  T& As() const {
    return *static_cast<T*>(address_);
  }

  // An int or an enumeration.
  int Number() const;
  void SetNumber(int number) const;

  // A record's fields, in the order of Type().memberNames.
  std::vector<FieldRef> Members() const { return type_->members(address_); }

  std::size_t Size() const { return type_->size(address_); }
  FieldRef operator[](std::size_t index) const {
    return FieldRef(type_->element, type_->at(address_, index));
  }
  // Readies a sequence for `count` incoming elements, and says how many of them fit. A fixed array
  // keeps its length and its values; the others start afresh.
  std::size_t Refill(std::size_t count) const;

  // Follows a path such as "EasyStar.0.2" or "currentAircraft.Name".
  std::optional<FieldRef> Find(std::string_view path) const;

  // A single value as text: "true", "12", "0.5", an enumeration's name. Others read as JSON.
  std::string ToText() const;
  // The reverse; an enumeration also takes its number. False if it won't parse.
  bool FromText(std::string_view text) const;

 private:
  FieldRef(const FieldType* type, void* address) : type_(type), address_(address) {}

  const FieldType* type_;
  void* address_;
};

namespace fields_detail {

inline FieldType Describe(bool*) { return {FieldKind::Bool}; }
inline FieldType Describe(int*) { return {FieldKind::Int}; }
inline FieldType Describe(float*) { return {FieldKind::Float}; }
inline FieldType Describe(std::string*) { return {FieldKind::String}; }
inline FieldType Describe(DateTime*) { return {FieldKind::Date}; }

template <class Enum>
requires std::is_enum_v<Enum> FieldType Describe(Enum*) {
  static_assert(sizeof(Enum) == sizeof(int));
  NameList names;
  if constexpr (requires { NamesOf(Enum{}); }) names = NamesOf(Enum{});
  return {FieldKind::Enum, names.type, names.Split()};
}

template <class Record>
requires requires { Record::kFieldNames; }
FieldType Describe(Record*) {
  return {FieldKind::Record, Record::kFieldNames.type, Record::kFieldNames.Split(),
          [](void* record) {
            return static_cast<Record*>(record)->VisitFields(
                [](auto&... fields) { return std::vector<FieldRef>{FieldRef(fields)...}; });
          }};
}

template <class Sequence>
FieldType DescribeSequence(FieldKind kind) {
  FieldType type{
      .kind = kind,
      .element = &FieldTypeOf<typename Sequence::value_type>(),
      .size = [](void* self) { return static_cast<Sequence*>(self)->size(); },
      .at = [](void* self, std::size_t i) -> void* { return &(*static_cast<Sequence*>(self))[i]; }};
  if constexpr (requires(Sequence sequence) { sequence.resize(0); }) {
    type.resize = [](void* self, std::size_t size) { static_cast<Sequence*>(self)->resize(size); };
  }
  return type;
}

template <class T>
FieldType Describe(std::vector<T>*) {
  return DescribeSequence<std::vector<T>>(FieldKind::List);
}

template <class T>
FieldType Describe(DynamicArray<T>*) {
  return DescribeSequence<DynamicArray<T>>(FieldKind::Array);
}

template <class T, std::size_t kLength>
FieldType Describe(std::array<T, kLength>*) {
  return DescribeSequence<std::array<T, kLength>>(FieldKind::Array);
}

template <class T>
FieldType Describe(std::optional<T>*) {
  using Optional = std::optional<T>;
  return {
      .kind = FieldKind::Optional,
      .element = &FieldTypeOf<T>(),
      .size = [](void* self) -> std::size_t { return static_cast<Optional*>(self)->has_value(); },
      .at = [](void* self, std::size_t) -> void* { return &**static_cast<Optional*>(self); },
      .resize =
          [](void* self, std::size_t size) {
            *static_cast<Optional*>(self) = size > 0 ? Optional(T{}) : std::nullopt;
          }};
}

}  // namespace fields_detail

template <class T>
const FieldType& FieldTypeOf() {
  static const FieldType type = fields_detail::Describe(static_cast<T*>(nullptr));
  return type;
}

}  // namespace ember
