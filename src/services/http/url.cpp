/*
 * Takes web addresses apart and puts them together again. Parse goes from left to right: it strips
 * the scheme, drops the fragment, reads the authority up to the first slash or question mark and
 * keeps the rest as the target. Of the scheme only the secure flag remains, so ws and wss
 * addresses print as http and https.
 */
#include "services/http/url.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

namespace ember {
namespace {

constexpr uint16_t kPlainPort = 80;
constexpr uint16_t kSecurePort = 443;
constexpr size_t kNone = std::string_view::npos;

struct Scheme {
  std::string_view prefix;
  bool secure;
};
constexpr Scheme kSchemes[] = {
    {"http://", false}, {"https://", true}, {"ws://", false}, {"wss://", true}};

bool ParseAuthority(std::string_view text, Url& url) {
  const size_t colon = text.rfind(':');
  // A closing bracket at the end means an IPv6 address without a port, whose last colon is its
  // own. So [::1]:8080 is split, and [::1] is left whole.
  if (colon != kNone && !text.ends_with(']')) {
    const auto [end, error] = std::from_chars(text.begin() + colon + 1, text.end(), url.port);
    // The number must fill the rest of the text and fit into 16 bits, so host:, host:80x and
    // host:70000 are all refused.
    if (error != std::errc() || end != text.end()) return false;
    text = text.substr(0, colon);
  }
  if (text.starts_with('[') && text.ends_with(']')) text = text.substr(1, text.size() - 2);
  url.host = text;
  return !text.empty() && text.find_first_of("@[]") == kNone;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  const auto scheme = std::ranges::find_if(
      kSchemes, [&](const Scheme& candidate) { return text.starts_with(candidate.prefix); });
  if (scheme == std::end(kSchemes) || !IsVisibleAscii(text)) return std::nullopt;
  text.remove_prefix(scheme->prefix.size());
  text = text.substr(0, text.find('#'));

  Url url{.secure = scheme->secure, .port = scheme->secure ? kSecurePort : kPlainPort};
  // In host:81?x=1 the authority is host:81 and the target ?x=1, which gets its missing slash
  // below. With neither sign, the target becomes a single slash.
  const size_t targetStart = std::min(text.find_first_of("/?"), text.size());
  if (!ParseAuthority(text.substr(0, targetStart), url)) return std::nullopt;
  url.target = text.substr(targetStart);
  if (!url.target.starts_with('/')) url.target.insert(0, "/");
  return url;
}

bool Url::IsLoopback() const {
  if (host == "localhost" || host == "::1") return true;
  in_addr address;
  // The prefix alone would also let a name such as 127.example pass, so the whole must be a
  // numeric address.
  return host.starts_with("127.") && inet_pton(AF_INET, host.c_str(), &address) == 1;
}

std::string Url::Authority() const {
  // A colon in the host marks an IPv6 address, which gets back the brackets that parsing took off.
  // Port 8080 on ::1 gives [::1]:8080, while the scheme's default port is left out.
  const std::string name = host.find(':') == kNone ? host : fmt::format("[{}]", host);
  return port == (secure ? kSecurePort : kPlainPort) ? name : fmt::format("{}:{}", name, port);
}

std::string Url::ToString() const {
  return fmt::format("{}://{}{}", secure ? "https" : "http", Authority(), target);
}

Url Url::Below(std::string_view path) const {
  Url url = *this;
  // The path brings its own slash: /a/ and /b give /a/b.
  if (url.target.ends_with('/')) url.target.pop_back();
  url.target += path;
  return url;
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  // Unsigned, because isalnum is undefined for negative values and a high byte must print as two
  // digits. A space becomes %20.
  for (const unsigned char c : text) {
    const bool plain = std::isalnum(c) || c == '-' || c == '_';
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

bool IsVisibleAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~'; });
}

}  // namespace ember
