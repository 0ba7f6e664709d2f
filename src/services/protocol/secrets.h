// Secrets and ids that nobody can guess, and the form in which a secret may be kept.
#pragma once

#include <string>
#include <string_view>

namespace ember::wire {

inline constexpr size_t kSecretLength = 64;

// All three give hexadecimal text.
std::string NewSecret();
std::string NewId();
// Fit for random secrets only: a password needs a slow hash.
std::string Digest(std::string_view secret);

// Call before any other use of libsodium.
void InitSodium();

}  // namespace ember::wire
