// The text of a level file. The shipped levels are laid out to be read and changed by hand: one
// field of the level to a line, one enemy group to a line, and no group field that keeps its
// default. A save writes that layout and keeps each unchanged value as it was written, 1.0 as 1.0,
// so that a change of one field is a change of one line.
#pragma once

#include <string>
#include <string_view>

#include "data/records/level.h"

namespace ember::MapEditorContent {

// `before` is the file's text as it was read, or empty for a new file. A key of it that names no
// field is kept.
std::string WriteLevelFile(const Level& level, std::string_view before);

}  // namespace ember::MapEditorContent
