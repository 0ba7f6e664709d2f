// Bytes as text, in standard padded Base64.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ember {

std::string EncodeBase64(std::string_view bytes);
// Nothing if the text holds a character that is not of the alphabet.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace ember
