// One record in one save file.
#pragma once

#include <filesystem>

#include "engine/storage/fields.h"
#include "engine/storage/files.h"

namespace ember {

// False if there is no file, or none that can be read; one that cannot is logged and kept aside.
// The record may then be partly filled.
bool ReadSave(const std::filesystem::path& file, FieldRef record);

// A failure is logged, and leaves the old file whole.
bool WriteSave(const std::filesystem::path& file, FieldRef record,
               Durability durability = Durability::Cached);

}  // namespace ember
