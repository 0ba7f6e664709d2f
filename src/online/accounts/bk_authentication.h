// The backend's account operations. Each reports through the event bus, under the name that it is
// given: the player's display name, or an empty text for a failure.
#pragma once

#include <string>

#include "online/kit/a_tavrel_singleton.h"
#include "services/protocol/messages.h"

namespace ember {

struct SocialLoginResult;

// Follows the state of the backend's client.
class BK_Base : public ATavrelSingleton<BK_Base> {
 public:
  static constexpr std::string_view kName = "BK_Base";

  bool IsAvailable = false;
  bool IsAuthenticated = false;

  void Awake() override;

 private:
  void OnDraviksAvailable(bool available) { IsAvailable = available; }
  void OnDraviksAuthenticated(const std::string& /*playerId*/) { IsAuthenticated = true; }
};

struct LogEventRequest_upgradeGuestAccount : LogEventRequest {
  LogEventRequest_upgradeGuestAccount() : LogEventRequest{kUpgradeGuestEvent} {}

  auto& Set_username(std::string value) { return Set("username", std::move(value)); }
  auto& Set_displayName(std::string value) { return Set("displayName", std::move(value)); }
  auto& Set_password(std::string value) { return Set("password", std::move(value)); }
  auto& Set_email(std::string value) { return Set("email", std::move(value)); }

 private:
  LogEventRequest_upgradeGuestAccount& Set(const std::string& key, std::string value) {
    texts[key] = std::move(value);
    return *this;
  }
};

struct AccountDetails {
  std::string username;
  std::string displayName;
  std::string password;
  std::string email;
};

class BK_Authentication : public BK_Base {
 public:
  // Set by a sign-in with the device or a password.
  static inline bool IsUserLoggedIn = false;
  // Why the last reported operation failed.
  static inline TextMap LastErrors;

  BK_Authentication() { IsUserLoggedIn = false; }

  static void LoginDravik(std::string username, std::string password, std::string eventName);
  // Sends and reports nothing once IsUserLoggedIn is set.
  static void DeviceAuthentication(std::string name, std::string eventName);
  // Upgrades the guest who is signed in, or else registers a new account.
  static void SignUp(AccountDetails details, std::string eventName);
  static void UpgradeGuestUser(AccountDetails details, std::string eventName);

  static void FaceBookLogin(const SocialLoginResult& result);
  // Signs in as the social client's user, if it has one.
  static void ConnectSocialUser();
};

}  // namespace ember
