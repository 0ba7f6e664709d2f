// What is said to a social provider, and what its answers mean. See docs/protocol.md.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "services/http/fetch.h"
#include "services/protocol/social_identity.h"

namespace ember {

// The provider's address: https://, or http:// on loopback.
inline constexpr char kSocialProviderSetting[] = "SocialProviderUrl";

// The request for `path`, which may hold a query, at the provider with this address.
HttpRequest ProviderRequest(std::string_view provider, std::string_view path,
                            std::string bearerToken = {});

// The text members of an answer that is a JSON object. Empty for any other answer.
std::map<std::string, std::string> ProviderValues(const HttpResponse& response);

// For a backend that accepts this provider's tokens. Empty if the address is.
SocialTokenCheck MakeSocialTokenCheck(std::string provider, std::string trustedCertificates = {});

}  // namespace ember
