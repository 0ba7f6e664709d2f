// Signs the player in with a social provider, and asks it about them. The player logs in on the
// provider's own page, in a browser, so the game never sees their password. Every callback runs on
// the frame loop, in a later frame.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "services/social/social_provider.h"

namespace ember {

struct SocialLoginResult {
  std::string error;  // Empty if the player logged in.
};

struct GraphResult {
  std::string error;  // Empty on success.
  std::map<std::string, std::string> values;
  std::string picture;  // The bytes of a picture file, unchecked, if the answer held no values.
};

class SocialClient : public System {
 public:
  SocialClient();

  // Whether the settings name a provider. Without one, offer no social sign-in.
  bool HasProvider() const { return !provider_.empty(); }

  // `onCover` hears false when the browser comes up, and true when the game is back.
  void Init(Owner owner, std::function<void()> done, std::function<void(bool gameShown)> onCover);
  bool IsInitialized() const { return initialized_; }
  // Tells the provider that the game has been started.
  void ActivateApp();

  // Replaces a login that is under way, which then reports nothing.
  void LogInWithReadPermissions(Owner owner, const std::vector<std::string>& permissions,
                                std::function<void(const SocialLoginResult&)> done);
  // Call when the game regains the focus: it is uncovered even though a login is still open.
  void ReturnToGame() { SetCovered(false); }

  bool IsLoggedIn() const { return !accessToken_.empty(); }
  // Held in memory only. Never log it.
  const std::string& AccessToken() const { return accessToken_; }

  // Asks about the logged-in player: "/me?fields=name".
  void Query(Owner owner, std::string_view path, std::function<void(const GraphResult&)> done);
  // The address of anyone's public 128 x 128 picture; empty without a provider or an id.
  std::string PictureUrl(std::string_view socialId) const;

  void OnServices() override;

  // Shows the provider's login page.
  std::function<void(const std::string& url)> openBrowser;

 private:
  using Time = std::chrono::steady_clock::time_point;

  // Owns its requests, so that the answers to an abandoned login go nowhere.
  struct Attempt : Referable {
    std::function<void(SocialLoginResult)> done;
    std::string code;
    Time deadline;
    std::optional<Time> nextPoll;
  };

  void OnLoginOpened(const HttpResponse& response);
  void OnLoginPolled(const HttpResponse& response);
  void FinishLogin(std::string error);
  void SetCovered(bool covered);

  std::string provider_;
  std::string accessToken_;
  std::optional<Attempt> attempt_;
  std::function<void(bool)> onCover_;
  bool initialized_ = false;
  bool covered_ = false;
};

SocialClient& Social();

}  // namespace ember
