// The saved records and the process-wide state as text, addressed by paths such as
// "Player.TotalCoin", "Data.EasyStar.0.2" and "Global.Level". Scripts use this.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ember {

// Bools read "true" or "false", enumerations by name, lists and records as JSON; a last step
// "Count" gives a list's length. Nothing for an unknown path, or before the managers have woken.
std::optional<std::string> GetByPath(std::string_view path);

// Takes the same forms, and saves a record that it changes. False for an unknown path, or a value
// that does not suit the field.
bool SetByPath(std::string_view path, std::string_view value);

}  // namespace ember
