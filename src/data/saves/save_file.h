// One record in one save file.
#pragma once

#include <filesystem>

#include "engine/storage/fields.h"
#include "engine/storage/files.h"

namespace ember {

// False if there is no file, or none that can be read; one that cannot, or anything other than a
// file in its place, is logged and kept aside. The record may then be partly filled. A file that
// this user may not open is no damage: it is left where it is, and `forbidden` gets a line for the
// player that names it and says how to give it back.
bool ReadSave(const std::filesystem::path& file, FieldRef record, Problem* forbidden = nullptr);

// A failure is logged, given in `failure`, and leaves the old file whole.
bool WriteSave(const std::filesystem::path& file, FieldRef record,
               Durability durability = Durability::Cached, Problem* failure = nullptr);

}  // namespace ember
