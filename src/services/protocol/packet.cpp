/*
 * Turns packets and notices into bytes and back. A packet is a four-byte op code followed by its
 * values, each a key byte, a tag byte and a word that holds either a float's bits or the length of
 * the text behind it. A notice puts two bytes, kind and peer id, in front of a packet that it
 * leaves undecoded. The Take helpers shorten the view they read from, so the decoders check the
 * size before calling them.
 */
#include "services/protocol/packet.h"

#include <bit>
#include <cmath>

namespace ember {

PacketData& PacketData::SetFloat(uint8_t key, float value) {
  values[key] = value;
  return *this;
}

PacketData& PacketData::SetString(uint8_t key, std::string value) {
  values[key] = std::move(value);
  return *this;
}

std::optional<float> PacketData::GetFloat(uint8_t key) const {
  const float* number = values.contains(key) ? std::get_if<float>(&values.at(key)) : nullptr;
  // DecodePacket accepts any bit pattern as a float, so NaN and infinity are held back here.
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return *number;
}

std::string PacketData::GetString(uint8_t key) const {
  const auto* text = values.contains(key) ? std::get_if<std::string>(&values.at(key)) : nullptr;
  return text ? *text : std::string();
}

namespace wire {
namespace {

constexpr char kFloatTag = 'f';
constexpr char kTextTag = 's';
constexpr size_t kWordBytes = 4;
constexpr size_t kValueHeadBytes = 2 + kWordBytes;  // Key, tag, and the number or the length.
constexpr size_t kNoticeHeadBytes = 2;

// Lowest byte first on every machine: 258 is written as 2, 1, 0, 0.
void AppendWord(std::string& bytes, uint32_t word) {
  for (size_t i = 0; i < kWordBytes; ++i) bytes += static_cast<char>(word >> (8 * i));
}

uint8_t TakeByte(std::string_view& bytes) {
  // Passing through uint8_t keeps bytes above 127 from widening into negative numbers.
  const uint8_t byte = bytes.front();
  bytes.remove_prefix(1);
  return byte;
}

uint32_t TakeWord(std::string_view& bytes) {
  uint32_t word = 0;
  for (size_t i = 0; i < kWordBytes; ++i) word |= uint32_t{TakeByte(bytes)} << (8 * i);
  return word;
}

}  // namespace

std::string EncodePacket(int opCode, const PacketData& data) {
  std::string bytes;
  AppendWord(bytes, opCode);
  for (const auto& [key, value] : data.values) {
    bytes += static_cast<char>(key);
    if (const auto* text = std::get_if<std::string>(&value)) {
      bytes += kTextTag;
      AppendWord(bytes, text->size());
      bytes += *text;
    } else {
      bytes += kFloatTag;
      AppendWord(bytes, std::bit_cast<uint32_t>(std::get<float>(value)));
    }
  }
  return bytes;
}

std::optional<RealtimePacket> DecodePacket(std::string_view bytes) {
  if (bytes.size() < kWordBytes) return std::nullopt;
  RealtimePacket packet{.opCode = static_cast<int>(TakeWord(bytes))};
  while (bytes.size() >= kValueHeadBytes) {
    const uint8_t key = TakeByte(bytes);
    const uint8_t tag = TakeByte(bytes);
    const uint32_t word = TakeWord(bytes);
    if (tag == kFloatTag) {
      // A key that occurs twice keeps its last value.
      packet.data.SetFloat(key, std::bit_cast<float>(word));
    } else if (tag == kTextTag && word <= bytes.size()) {
      // The head is already gone from the view, so the length was compared with what really
      // follows it.
      packet.data.SetString(key, std::string(bytes.substr(0, word)));
      bytes.remove_prefix(word);
    } else {
      return std::nullopt;
    }
  }
  // One to five bytes left over cannot form a value, so the whole packet is refused.
  if (!bytes.empty()) return std::nullopt;
  return packet;
}

std::string EncodeNotice(const Notice& notice) {
  // Only the low byte of the peer id travels: 0 to 255 come back unchanged.
  std::string bytes{static_cast<char>(notice.kind), static_cast<char>(notice.peerId)};
  return bytes += notice.packet;
}

std::optional<Notice> DecodeNotice(std::string_view bytes) {
  if (bytes.size() < kNoticeHeadBytes) return std::nullopt;
  const auto kind = static_cast<Notice::Kind>(TakeByte(bytes));
  const int peerId = TakeByte(bytes);
  return Notice{kind, peerId, bytes};
}

}  // namespace wire
}  // namespace ember
