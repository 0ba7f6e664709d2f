// What the players of a match send each other through the relay: an op code, and typed values
// under small keys.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ember {

struct PacketData {
  using Value = std::variant<float, std::string>;

  PacketData& SetFloat(uint8_t key, float value);
  PacketData& SetString(uint8_t key, std::string value);

  // Absent unless the key holds a finite number.
  std::optional<float> GetFloat(uint8_t key) const;
  // Empty unless the key holds a text.
  std::string GetString(uint8_t key) const;

  std::map<uint8_t, Value> values;
};

struct RealtimePacket {
  int opCode = 0;
  int sender = 0;  // A peer id. The relay sets it, so it cannot be forged.
  PacketData data;
};

namespace wire {

// A client sends bare packets.
std::string EncodePacket(int opCode, const PacketData& data);
std::optional<RealtimePacket> DecodePacket(std::string_view bytes);

// The relay sends notices about a peer.
struct Notice {
  enum Kind : uint8_t { Joined = 1, Left = 2, Sent = 3 };

  Kind kind;
  int peerId;
  std::string_view packet;
};

std::string EncodeNotice(const Notice& notice);
// The result points into `bytes`.
std::optional<Notice> DecodeNotice(std::string_view bytes);

}  // namespace wire
}  // namespace ember
