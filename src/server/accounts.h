// The rules for signing in and registering. Each operation answers with the player's id and
// display name, or with a refusal.
#pragma once

#include <stop_token>
#include <string>

#include "server/storage/database.h"
#include "services/protocol/messages.h"
#include "services/protocol/social_identity.h"

namespace ember::server {

class Accounts {
 public:
  Accounts(Database& database, SocialTokenCheck checkSocialToken);
  ~Accounts();

  Task<BackendResponse> SignIn(const DeviceSignInRequest& request);
  Task<BackendResponse> SignIn(const PasswordSignInRequest& request);
  // `currentId` is empty if nobody is signed in.
  Task<BackendResponse> Connect(const SocialConnectRequest& request, std::string currentId);

  // With a `guestId`, that guest becomes the registered player and keeps their score.
  Task<BackendResponse> Register(const RegistrationRequest& request, std::string guestId);

 private:
  Database& database_;
  SocialTokenCheck checkSocialToken_;
  std::stop_source stopping_;
  // Apart from each other, so that a slow provider holds up no password and the reverse.
  Workers hashers_;
  Workers socialCheckers_;
};

}  // namespace ember::server
