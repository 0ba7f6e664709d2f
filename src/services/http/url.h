// A web address (http, https, ws or wss), taken apart.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

struct Url {
  static std::optional<Url> Parse(std::string_view text);

  bool IsLoopback() const;
  // Whether a secret sent here stays off the open network.
  bool IsPrivate() const { return secure || IsLoopback(); }

  // "host:port"
  std::string Authority() const;
  // The http or https form.
  std::string ToString() const;
  // The address of `path`, which starts with a slash, below this one.
  Url Below(std::string_view path) const;

  bool secure = false;
  std::string host;
  uint16_t port = 0;
  std::string target = "/";
};

// Makes any text safe as one path segment or query value.
std::string PercentEncode(std::string_view text);

// Whether the text could stand in a request line or header without breaking out of it.
bool IsVisibleAscii(std::string_view text);

}  // namespace ember
