// Where a backend is found, and how much may be said to it at once. See docs/protocol.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ember {

inline constexpr std::string_view kLoopbackHost = "127.0.0.1";
inline constexpr uint16_t kDefaultBackendPort = 27461;

namespace wire {

inline constexpr std::string_view kHealthPath = "/health";
inline constexpr std::string_view kBackendPath = "/v1/backend";
inline constexpr std::string_view kRelayPath = "/v1/relay";

inline constexpr size_t kMaxClientMessageBytes = 4 * 1024;
inline constexpr size_t kMaxPacketBytes = 256;
inline constexpr size_t kMaxServerMessageBytes = 64 * 1024;

}  // namespace wire
}  // namespace ember
