// The values that a script can print, set and wait for.
#pragma once

#include <string>
#include <string_view>

namespace ember::pilot {

// These throw a `Failure` for a path or an operator that they do not know.
std::string ReadPath(std::string_view path);
void WritePath(std::string_view path, std::string_view value);
// Numbers compare by value, anything else as text.
bool Holds(std::string_view found, std::string_view comparison, std::string_view wanted);

}  // namespace ember::pilot
