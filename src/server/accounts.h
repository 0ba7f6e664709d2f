// The rules for signing in and registering. Each operation answers with the player's id and
// display name, or with a refusal.
#pragma once

#include <stop_token>
#include <string>

#include "server/rate_limit.h"
#include "server/storage/database.h"
#include "services/protocol/messages.h"
#include "services/protocol/social_identity.h"

namespace ember::server {

// What one address may do. Passwords are hashed on threads that the addresses take turns at, so
// that a flood from one address slows that address alone.
struct AccountLimits {
  int guestsPerHour =
      30;  // New accounts, guests or registered, counted by all the servers together.
  int passwordsAtOnce = 10;     // Password sign-ins, registrations and upgrades: a burst,
  int passwordsPerMinute = 10;  // and then so many, counted by each server for itself.
};

class Accounts {
 public:
  Accounts(Database& database, SocialTokenCheck checkSocialToken, AccountLimits limits);
  ~Accounts();

  // `address` is where the request came from.
  Task<BackendResponse> SignIn(const DeviceSignInRequest& request, std::string address);
  Task<BackendResponse> SignIn(const PasswordSignInRequest& request, std::string address);
  // `currentId` is empty if nobody is signed in.
  Task<BackendResponse> Connect(const SocialConnectRequest& request, std::string currentId);

  // With a `guestId`, that guest becomes the registered player and keeps their score.
  Task<BackendResponse> Register(const RegistrationRequest& request, std::string guestId,
                                 std::string address);

 private:
  Database& database_;
  SocialTokenCheck checkSocialToken_;
  AccountLimits limits_;
  Allowances passwordAllowances_;
  std::stop_source stopping_;
  // Apart from each other, so that a slow provider holds up no password and the reverse.
  FairWorkers hashers_;
  Workers socialCheckers_;
};

}  // namespace ember::server
