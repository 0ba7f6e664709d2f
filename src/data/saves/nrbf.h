// The save files' format: a record and all that it holds, as one MS-NRBF stream.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/fields.h"
#include "engine/storage/problem.h"

namespace ember {

// A text that is not UTF-8, which the format requires, is written mended (see MendedUtf8).
std::string WriteNrbf(FieldRef record);

// Fills the record from the stream's root object, which must be of the same class. A member that is
// missing or null leaves its field as it is, and an unknown one is ignored. Any bytes at all may be
// passed: time and memory stay in proportion to their count. A problem leaves the record partly
// read. A text that is not UTF-8, or that holds control characters, is mended as it is read, and
// the path of its field ("currentAircraft.Name") is added to `mendedTexts`.
[[nodiscard]] Problem ReadNrbf(std::string_view bytes, FieldRef record,
                               std::vector<std::string>* mendedTexts = nullptr);

}  // namespace ember
