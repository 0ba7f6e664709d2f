// Plays scripts: one order to a line, as listed in README.md beside this file.
#pragma once

#include <string_view>

#include "engine/storage/problem.h"
#include "pilot/driver.h"

namespace ember::pilot {

// Stops at the first line that fails, and tells its number and what was found.
[[nodiscard]] Problem Play(Driver& driver, std::string_view script);
// For tools: throws what Play would tell as a Failure.
void MustPlay(Driver& driver, std::string_view script);

}  // namespace ember::pilot
