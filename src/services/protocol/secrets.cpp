/*
 * Draws random bytes for secrets and ids, hashes secrets, and writes both as hexadecimal. Each
 * path runs InitSodium first, so callers of these functions need not.
 */
#include "services/protocol/secrets.h"

#include <span>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <sodium.h>

namespace ember::wire {
namespace {

constexpr size_t kIdLength = 24;

std::string Hex(std::span<const unsigned char> bytes) {
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string RandomHex(size_t length) {
  InitSodium();
  // Each byte gives two digits, so lengths must be even: 64 digits need 32 bytes.
  std::vector<unsigned char> bytes(length / 2);
  randombytes_buf(bytes.data(), bytes.size());
  return Hex(bytes);
}

}  // namespace

std::string NewSecret() { return RandomHex(kSecretLength); }
std::string NewId() { return RandomHex(kIdLength); }

std::string Digest(std::string_view secret) {
  InitSodium();
  unsigned char digest[crypto_generichash_BYTES];
  // Without a key, equal secrets give equal digests, so digests can be compared.
  crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(secret.data()),
                     secret.size(), nullptr, 0);
  return Hex(digest);
}

void InitSodium() {
  // Runs once, even among threads; a failure is remembered, and later calls throw too.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("no source of randomness");
}

}  // namespace ember::wire
