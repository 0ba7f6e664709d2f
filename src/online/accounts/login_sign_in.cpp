// How the login popup signs in: by itself at start, the way that was chosen, or at once when the
// player chooses; a guest's sign-in is tried again whenever the backend comes back.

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
  co_await GuestLogin(kGuestLoginDelay);
}

void Login::OnGuestLoginResponse(const std::string& reportedName) {
  Log("{}", reportedName.size());
  EventManager::StopListening(kGuestLoginEvent, *this, &Login::OnGuestLoginResponse);
  if (reportedName.empty()) {
    Log("Error OnGuestLoginResponse");
    StartRoutine(RetryGuestLogin());
    return;
  }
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
