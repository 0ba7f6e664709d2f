/*
 * Sends sign-in, registration and upgrade requests to the backend and turns each answer into one
 * event. These share Request, which records the errors, logs a failure and triggers the caller's
 * event. IsUserLoggedIn is common to all of them: the device and password sign-ins set it, and it
 * decides whether a sign-up registers a new account or upgrades the guest. The social sign-in goes
 * its own way, and tells the login popup directly.
 */
#include "online/accounts/bk_authentication.h"

#include "data/saves/data_controller.h"
#include "online/accounts/login.h"
#include "online/kit/event_manager.h"
#include "services/backend/backend_client.h"
#include "services/social/social_client.h"

namespace ember {
namespace {

constexpr std::string_view kSignInError = "Error authenticating player... \n";
constexpr std::string_view kSignUpError = "Error registrating player... \n";

// `onSuccess` gives the name to report.
void Request(BackendRequest request, std::string eventName, std::string_view errorLine,
             std::function<std::string(const BackendResponse&)> onSuccess) {
  // The answer comes after this function has returned, so the lambda holds copies. `errorLine` is
  // only a view, and must point to text that lasts, as the two constants do.
  Backend().Send(Backend(), std::move(request), [=](const BackendResponse& response) {
    // Set before the event, so that a listener can read why it failed. A success replaces the old
    // errors too.
    BK_Authentication::LastErrors = response.errors;
    if (response.HasErrors()) Log("{}{}", errorLine, response.ErrorsJson());
    // `onSuccess` runs only without errors, and before the event goes out, so listeners already
    // see the flag that it sets.
    EventManager::TriggerEvent(eventName, response.HasErrors() ? "" : onSuccess(response));
  });
}

}  // namespace

void BK_Base::Awake() {
  // Takes the present state first, and the handler added next keeps it up to date.
  IsAvailable = Backend().IsAvailable();
  Backend().onAvailability.Add(*this, &BK_Base::OnDraviksAvailable);
  Backend().onAuthenticated.Add(*this, &BK_Base::OnDraviksAuthenticated);
}

void BK_Authentication::LoginDravik(std::string username, std::string password,
                                    std::string eventName) {
  Log("Authentication...");
  Request(PasswordSignInRequest{std::move(username), std::move(password)}, std::move(eventName),
          kSignInError, [](const BackendResponse& response) {
            Log("Player authenticated! \n Name: {}", response.displayName);
            IsUserLoggedIn = true;
            return response.displayName;
          });
}

void BK_Authentication::DeviceAuthentication(std::string name, std::string eventName) {
  Log("Device authentication...");
  if (IsUserLoggedIn) return;
  // The name is copied here, not moved, because the lambda needs it as well. It is also what gets
  // reported, so an empty one would look like a failure.
  Request(DeviceSignInRequest{name}, std::move(eventName), kSignInError,
          [name](const BackendResponse&) {
            Log("Player authenticated!\nName: {}", name);
            IsUserLoggedIn = true;
            return name;
          });
}

void BK_Authentication::SignUp(AccountDetails details, std::string eventName) {
  Log("Sign up...");
  // A signed-in guest keeps the current account and has it upgraded, where a registration would
  // create another.
  if (IsUserLoggedIn) return UpgradeGuestUser(std::move(details), std::move(eventName));
  const RegistrationRequest request{
      details.username, details.displayName, details.password, {{"email", details.email}}};
  Request(request, std::move(eventName), kSignUpError, [](const BackendResponse& response) {
    Log("Player registration successful!\n Name: {}", response.displayName);
    return response.displayName;
  });
}

void BK_Authentication::UpgradeGuestUser(AccountDetails details, std::string eventName) {
  Log("Upgrade guest user...");
  // Storing the result as the base type loses nothing: the derived type adds no fields, and its
  // setters write into `texts` of the base.
  const LogEventRequest request = LogEventRequest_upgradeGuestAccount()
                                      .Set_username(details.username)
                                      .Set_displayName(details.displayName)
                                      .Set_password(details.password)
                                      .Set_email(details.email);
  // The name as the backend keeps it: an empty one, which it replaces, would read as a failure.
  Request(request, std::move(eventName), kSignUpError, [](const BackendResponse& response) {
    Log("Guest upgrade successful!");
    return response.displayName;
  });
}

// Asks the social client itself whether the login worked. The name and picture are requested
// without waiting for the backend's answer, and the popup is closed in either case.
void BK_Authentication::FaceBookLogin(const SocialLoginResult& /*result*/) {
  Login& login = *Login::Instance;
  if (Social().IsLoggedIn()) {
    ConnectSocialUser();
    Social().Query(login, "/me?fields=name", std::bind_front(&Login::DisplayName, &login));
    Social().Query(login, "me/picture?type=square&height=128&width=128",
                   std::bind_front(&Login::GetPicture, &login));
  }
  login.Hide();
}

void BK_Authentication::ConnectSocialUser() {
  // Checked again, since this can also be called without FaceBookLogin.
  if (!Social().IsLoggedIn()) return;
  const SocialConnectRequest request{.accessToken = Social().AccessToken(),
                                     .doNotLinkToCurrentPlayer = true,
                                     .switchIfPossible = true,
                                     .syncDisplayName = false};
  // Sent without Request, so no event is triggered and LastErrors stays as it was. After an error
  // the player keeps the previous UserID.
  Backend().Send(Backend(), request, [](const BackendResponse& response) {
    if (!response.HasErrors()) DataController::Instance->Player.UserID = response.userId;
  });
}

}  // namespace ember
