/*
 * Turns a provider's address into a function that checks a token by asking that provider who it
 * belongs to. The check runs on the caller's thread and blocks there, while the response comes in
 * through a callback and crosses over in a mutex-guarded slot. A token is refused by returning
 * nothing, whether the wait was stopped, the answer was unusable or the id did not fit.
 */
#include "services/social/social_provider.h"

#include <condition_variable>
#include <mutex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "services/http/network_thread.h"

namespace ember {
namespace {

constexpr std::chrono::seconds kTimeout{5};
constexpr size_t kMaxAnswerBytes = 256 * 1024;
constexpr size_t kMaxIdBytes = 64;

// A response on its way from the network thread to one that waits for it.
class Handover {
 public:
  void Put(HttpResponse response) {
    const std::lock_guard lock(mutex_);
    response_ = std::move(response);
    arrived_.notify_one();
  }

  HttpResponse Await(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // Wakes for a response or for a stop request, so the slot may still be empty on the next line.
    arrived_.wait(lock, stop, [this] { return response_.has_value(); });
    return response_.value_or(HttpResponse{.error = "stopped"});
  }

 private:
  std::mutex mutex_;
  std::condition_variable_any arrived_;
  std::optional<HttpResponse> response_;
};

}  // namespace

HttpRequest ProviderRequest(std::string_view provider, std::string_view path,
                            std::string bearerToken) {
  if (provider.ends_with('/')) provider.remove_suffix(1);
  if (path.starts_with('/')) path.remove_prefix(1);
  return {fmt::format("{}/{}", provider, path), kTimeout, kMaxAnswerBytes, std::move(bearerToken)};
}

std::map<std::string, std::string> ProviderValues(const HttpResponse& response) {
  // With exceptions off, malformed text gives a discarded value, which is_object() rejects below.
  const auto json = nlohmann::json::parse(response.body, nullptr, /*allow_exceptions=*/false);
  std::map<std::string, std::string> values;
  if (!response.Ok() || !json.is_object()) return values;
  for (const auto& [key, value] : json.items()) {
    // Other kinds are dropped, so a numeric id counts as missing and the token is refused.
    if (value.is_string()) values[key] = value;
  }
  return values;
}

SocialTokenCheck MakeSocialTokenCheck(std::string provider, std::string trustedCertificates) {
  if (provider.empty()) return {};
  return [provider, network = std::make_shared<NetworkThread>(trustedCertificates)](
             const std::string& token, std::stop_token stop) -> std::optional<SocialIdentity> {
    if (token.empty()) return std::nullopt;
    // Shared with the callback, so a response that comes after a stopped wait still has a slot to
    // land in.
    const auto handover = std::make_shared<Handover>();
    Fetch(*network, ProviderRequest(provider, "me?fields=id,name", token),
          [handover](HttpResponse response) { handover->Put(std::move(response)); });
    auto values = ProviderValues(handover->Await(stop));
    if (values["id"].empty() || values["id"].size() > kMaxIdBytes) return std::nullopt;
    return SocialIdentity{values["id"], values["name"]};
  };
}

}  // namespace ember
