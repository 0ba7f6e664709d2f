// Records as JSON. Keys are the field names, matched exactly; enumerations are numbers.
#pragma once

#include <string>
#include <string_view>

#include "engine/storage/fields.h"
#include "engine/storage/problem.h"

namespace ember {

// A key that is missing or null leaves its field as it is, and a key that names no field is
// ignored. A problem names its place, and leaves the record partly read.
[[nodiscard]] Problem ReadJson(std::string_view text, FieldRef record);

// Every field, in order, without indentation.
std::string WriteJson(FieldRef record);

template <class Record>
std::string WriteJson(const Record& record) {
  return WriteJson(FieldRef::Viewing(record));
}

}  // namespace ember
