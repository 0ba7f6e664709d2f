// How the login popup signs in: by itself at start, the way that was chosen, or at once when the
// player chooses. A guest's sign-in that failed for a while only, the backend being unreachable or
// busy, is tried again once the backend is back, after a wait that doubles each time, and at most
// so often; one that the backend refused is not.

#include "data/saves/data_controller.h"
#include "data/state/setting_keys.h"
#include "online/accounts/bk_authentication.h"
#include "online/accounts/login.h"
#include "online/accounts/sign_in_way.h"
#include "online/kit/event_manager.h"
#include "online/kit/pop_up_message.h"
#include "services/backend/backend_client.h"
#include "services/social/social_client.h"

namespace ember {
namespace {

constexpr char kGuestLoginEvent[] = "OnGuestLoginResponse";
constexpr char kLoginEvent[] = "OnLoginResponse";
constexpr char kNamelessGuest[] = "Pilot";
constexpr float kSocialLoginDelay = 0.5f;
constexpr float kGuestLoginDelay = 2;
constexpr int kMostFailedSignIns = 8;  // The last wait is 2 s * 2^7, some four minutes.

// A failure that time may cure: the backend was not reached, or it says to come again later.
bool MayPass(const TextMap& errors) {
  return std::ranges::any_of(
      errors, [](const auto& error) { return error.second == refusal::kUnavailable; });
}

}  // namespace

void Login::Start() {
  switch (sign_in::ChosenWay()) {
    case sign_in::Way::None:
      return;
    case sign_in::Way::Social:
      return Invoke(&Login::LoginByFacebook, kSocialLoginDelay);
    case sign_in::Way::Guest:
      setName->SetValue(DataController::Instance->Player.UserName);
      return SetNameOK();
  }
}

void Login::SetNameOK() {
  failedSignIns_ = 0;
  gaveUp_ = false;
  // An empty name is how a failure is reported.
  ShowName(setName->Value().empty() ? kNamelessGuest : setName->Value());
  DataController::Instance->Player.UserName = name;
  sign_in::Remember(sign_in::Way::Guest);
  SetnamePopup->SetActive(false);
  Hide();
  StartRoutine(GuestLogin(kGuestLoginDelay));
}

Routine Login::GuestLogin(float waitTime) {
  co_await Seconds(waitTime);
  EventManager::StartListening(kGuestLoginEvent, *this, &Login::OnGuestLoginResponse);
  BK_Authentication::DeviceAuthentication(name, kGuestLoginEvent);
}

Routine Login::RetryGuestLogin() {
  while (!Backend().IsAvailable()) co_await NextFrame();
  co_await GuestLogin(kGuestLoginDelay * static_cast<float>(1 << (failedSignIns_ - 1)));
}

void Login::OnGuestLoginResponse(const std::string& reportedName) {
  Log("{}", reportedName.size());
  EventManager::StopListening(kGuestLoginEvent, *this, &Login::OnGuestLoginResponse);
  if (reportedName.empty()) {
    Log("Error OnGuestLoginResponse");
    const TextMap& errors = BK_Authentication::LastErrors;
    if (MayPass(errors) && ++failedSignIns_ < kMostFailedSignIns) {
      StartRoutine(RetryGuestLogin());
    } else {
      gaveUp_ = true;
      LogFailure("The backend refused the sign-in, which is not tried again: {}",
                 BackendResponse{.errors = errors}.ErrorsJson());
    }
    return;
  }
  failedSignIns_ = 0;
  OnLoginResponse(reportedName);
  // Only the menu has the message: a battle is no place for it.
  if (sign_in::IsUnregisteredGuest() && PopUpMessage::Exists()) {
    PopUpMessage::ActivatePopUp([this] { SignUp(); }, "Sign Up to build & make friends!");
  }
}

void Login::UserLogin() {
  EventManager::StartListening(kLoginEvent, *this, &Login::OnLoginResponse);
}

void Login::OnLoginResponse(const std::string& reportedName) {
  EventManager::StopListening(kLoginEvent, *this, &Login::OnLoginResponse);
  if (reportedName.empty()) return Log("Error OnLoginResponse");
  setting::kDisplayName.Save(reportedName);
  UIWexanController::SetActivePanel(UI_Element::MainMenu);
}

void Login::OnRegistered(const std::string& newName) {
  ShowName(newName);
  DataController::Instance->Player.UserName = name;
  DataController::Instance->SaveLocal();
  sign_in::MarkRegistered();
  if (PopUpMessage::Exists()) PopUpMessage::Instance()->DeactivatePopUpMessage();
  OnLoginResponse(newName);
}

void Login::LoginByFacebook() {
  Social().LogInWithReadPermissions(*this, {"email", "public_profile"},
                                    BK_Authentication::FaceBookLogin);
  sign_in::Remember(sign_in::Way::Social);
}

// The client repeats a sign-in that once succeeded, but not one that found the backend down.
void Login::OnAvailability(bool available) {
  if (available && Backend().PlayerId().empty()) BK_Authentication::ConnectSocialUser();
}

}  // namespace ember
