// Records as XML documents. Each field is an element of its own name; the items of a sequence are
// named after their record, which is the name given to EMBER_FIELDS.
#pragma once

#include <string>
#include <string_view>

#include "engine/storage/fields.h"
#include "engine/storage/problem.h"

namespace ember {

// A missing element leaves its field as it is, and an unknown one is ignored. A problem names its
// place, and leaves the record partly read.
[[nodiscard]] Problem ReadXml(std::string_view text, FieldRef record);

// An indented document in UTF-8.
std::string WriteXml(FieldRef record);

template <class Record>
std::string WriteXml(const Record& record) {
  return WriteXml(FieldRef::Viewing(record));
}

}  // namespace ember
