// Checking and mending UTF-8 text that arrives from files, which may hold any bytes at all.
#pragma once

#include <string>
#include <string_view>

namespace ember {

// Well formed: no stray or missing continuation bytes, no overlong forms, no surrogates and
// nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text);

// The text with each ill-formed part, as long as it can be while still failing, replaced by one
// U+FFFD; well-formed text comes back as it was.
std::string MendedUtf8(std::string_view text);

}  // namespace ember
