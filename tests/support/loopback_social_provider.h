// A social provider with one user. Put its address in the setting "SocialProviderUrl", and have
// SocialClient::openBrowser call Approve or Deny.
#pragma once

#include <atomic>

#include "support/loopback.h"

namespace ember {

// A login opens with a code and a page, and is then asked for its result with that code as the
// token, until the user decides. Only an approved login yields kToken, which the user's data asks
// for.
class LoopbackSocialProvider {
 public:
  static constexpr char kUserId[] = "1815";
  static constexpr char kUserName[] = "Ada Starling";
  static constexpr char kToken[] = "token-of-ada";

  explicit LoopbackSocialProvider(std::string picture = "a picture")
      : picture_(std::move(picture)) {}

  std::string Address() const { return server_.Address(); }

  // What the user does on the login page.
  void Approve() { decision_ = Decision::Approved; }
  void Deny() { decision_ = Decision::Denied; }

 private:
  enum class Decision { Pending, Approved, Denied };
  static constexpr char kLoginCode[] = "login-code";

  std::string Answer(const std::string& target, const std::string& token) {
    if (target == "/activate") return HttpReply(200, "");
    if (target.starts_with("/login/open?scope=")) {
      // A new login forgets what was decided for the one before.
      decision_ = Decision::Pending;
      return Values("code", kLoginCode, "page", Address() + "/login/page");
    }
    if (target == "/login/result" && token == kLoginCode) {
      // Read once, so that the state and the token agree even if the user decides in between.
      const Decision decision = decision_;
      return Values("state", decision == Decision::Pending ? "pending" : "closed", "accessToken",
                    decision == Decision::Approved ? kToken : "");
    }
    if (target.starts_with("/me?") && token == kToken) {
      return Values("id", kUserId, "name", kUserName);
    }
    // "me" needs the token; without it, the picture is found only under the user's id.
    if (target.starts_with(fmt::format("/{}/picture?", token == kToken ? "me" : kUserId))) {
      return HttpReply(200, picture_);
    }
    return HttpReply(401, "");
  }

  // Takes exactly two pairs, and puts them into the JSON without escaping.
  static std::string Values(const auto&... keysAndValues) {
    return HttpReply(200, fmt::format(R"({{"{}": "{}", "{}": "{}"}})", keysAndValues...));
  }

  std::string picture_;
  // Atomic because the test's thread sets it while the server's thread reads it.
  std::atomic<Decision> decision_ = Decision::Pending;
  // Must stay last: its thread may call Answer at once, and is joined before the members that
  // Answer uses are destroyed.
  LoopbackWebServer server_{std::bind_front(&LoopbackSocialProvider::Answer, this)};
};

}  // namespace ember
