// Checks the shape of an e-mail address.
#pragma once

#include <string_view>

namespace ember::Utilities {

// The domain may be an international one.
bool IsValidEmail(std::string_view address);

}  // namespace ember::Utilities
