// The codes and names of MS-NRBF that its reader and its writer share.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace ember::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie");

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

enum class PrimitiveType : std::uint8_t {
  None = 0,  // not of the format: marks a value that is not a primitive
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

enum class ArrayType : std::uint8_t {
  Single,
  Jagged,
  Rectangular,
  SingleOffset,
  JaggedOffset,
  RectangularOffset,
};

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

// A list is an object with these members; an enumeration value is one with the last.
inline constexpr std::string_view kListItems = "_items";
inline constexpr std::string_view kListSize = "_size";
inline constexpr std::string_view kListVersion = "_version";
inline constexpr std::string_view kEnumValue = "value__";

// Two fields of the progress record are stored under other names than their own.
constexpr std::string_view StoredName(std::string_view record, std::string_view field) {
  if (record != "GameData") return field;
  if (field == "IsFirstTimePlay") return "<IsFirstTimePlay>k__BackingField";
  if (field == "CurrentLevel") return "<CurrentLevel>k__BackingField";
  return field;
}

}  // namespace ember::nrbf
