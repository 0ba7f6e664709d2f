// How the backend learns whose social access token it has been handed.
#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>

namespace ember {

struct SocialIdentity {
  std::string id;
  std::string name;
};

// Asks the provider, and gives nobody unless it vouches for the token. Blocks until the provider
// has answered or a stop is requested; may be called from several threads at once.
using SocialTokenCheck =
    std::function<std::optional<SocialIdentity>(const std::string& token, std::stop_token)>;

}  // namespace ember
