#include "online/accounts/login.h"

#include "data/saves/data_controller.h"
#include "data/state/setting_keys.h"
#include "engine/render/picture.h"
#include "online/accounts/bk_authentication.h"
#include "online/kit/data_wexan_controller.h"
#include "online/kit/event_manager.h"
#include "online/kit/pop_up_message.h"
#include "online/player_looks.h"
#include "screens/pages/ui_server.h"
#include "services/backend/backend_client.h"
#include "services/social/social_client.h"

namespace ember {
namespace {

constexpr char kGuestLoginEvent[] = "OnGuestLoginResponse";
constexpr char kLoginEvent[] = "OnLoginResponse";
constexpr char kNamelessGuest[] = "Pilot";
constexpr float kSocialLoginDelay = 0.5f;
constexpr float kGuestLoginDelay = 2;

// So that a guest who has signed up is not invited again.
constexpr setting::Flag kIsRegistered{"IsRegistered"};

GameData& Progress() { return DataController::Instance->Data; }

// A social sign-in stops counting when the settings no longer name a provider.
bool IsWayChosen() {
  return Progress().DoneLogin && (!Progress().isLoginFacebook || Social().HasProvider());
}

void SaveChoice(bool isSocial) {
  Progress().isLoginFacebook = isSocial;
  Progress().DoneLogin = true;
  DataController::Instance->SaveLocal();
  DataController::Instance->SaveLocalGameData();
}

bool IsPageCurrent() { return UIServer::main && UIServer::main->currentPage == Login::kPage; }

}  // namespace

void Login::Awake() {
  Instance = this;
  object->KeepAcrossScenes();
  if (Social().IsInitialized()) {
    Social().ActivateApp();
  } else {
    Social().Init(*this, std::bind_front(&Login::InitCallback, this),
                  std::bind_front(&Login::OnHideOvrin, this));
  }
  Backend().onNewHighScore.Add(*this, &Login::HighScoreMessageHandler);
  Backend().onAvailability.Add(*this, &Login::OnAvailability);
}

void Login::Start() {
  if (!IsWayChosen()) return;
  if (Progress().isLoginFacebook) return Invoke(&Login::LoginByFacebook, kSocialLoginDelay);
  setName->SetValue(DataController::Instance->Player.UserName);
  SetNameOK();
}

void Login::Update() {
  if (const bool shown = IsPageCurrent(); shown != sheet->ActiveSelf()) sheet->SetActive(shown);
  if (sheet->ActiveSelf()) signUpOffer->SetActive(IsGuest());
}

void Login::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) Social().ReturnToGame();
}

bool Login::NeedsThePlayer() {
  return !IsWayChosen() || (Progress().isLoginFacebook && !Social().IsLoggedIn());
}

bool Login::IsGuest() { return BK_Authentication::IsUserLoggedIn && !kIsRegistered.Get(); }

void Login::ShowPopup() {
  if (!IsWayChosen()) Open(UI_Element::Login);
}

void Login::ShowAccount() {
  if (!IsWayChosen()) return ShowPopup();
  if (NeedsThePlayer()) return LoginByFacebook();
  Open(UI_Element::MainMenu);
}

void Login::SignUp() { Open(UI_Element::SignUp); }

void Login::Open(UI_Element panel) {
  UIServer::main->ShowPage(kPage);
  SetnamePopup->SetActive(false);
  UIWexanController::SetActivePanel(panel);
  ShowUp("", false, false);
}

// A sign-in at start-up must not close whichever other dialog happens to be open.
void Login::Hide() {
  if (IsPageCurrent()) SimplePopup::Hide();
}

void Login::ShowName(std::string shown) {
  name = std::move(shown);
  ShowPlayerName(*displayName, name);
}

void Login::SetNameOK() {
  // An empty name is how a failure is reported.
  ShowName(setName->Value().empty() ? kNamelessGuest : setName->Value());
  DataController::Instance->Player.UserName = name;
  SaveChoice(false);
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
  if (IsGuest() && PopUpMessage::Exists()) {
    PopUpMessage::ActivatePopUp([this] { SignUp(); }, "Sign Up to build & make friends!");
  }
}

void Login::UserLogin() {
  EventManager::StartListening(kLoginEvent, *this, &Login::OnLoginResponse);
}

void Login::OnLoginResponse(const std::string& reportedName) {
  EventManager::StopListening(kLoginEvent, *this, &Login::OnLoginResponse);
  if (reportedName.empty()) return Log("Error OnLoginResponse");
  DataWexanController::SaveValue(setting::kDisplayName.name, reportedName);
  UIWexanController::SetActivePanel(UI_Element::MainMenu);
}

void Login::OnRegistered(const std::string& newName) {
  ShowName(newName);
  DataController::Instance->Player.UserName = name;
  DataController::Instance->SaveLocal();
  kIsRegistered.Set(true);
  if (PopUpMessage::Exists()) PopUpMessage::Instance()->DeactivatePopUpMessage();
  OnLoginResponse(newName);
}

void Login::LoginByFacebook() {
  Social().LogInWithReadPermissions(*this, {"email", "public_profile"},
                                    BK_Authentication::FaceBookLogin);
  SaveChoice(true);
}

// The client repeats a sign-in that once succeeded, but not one that found the backend down.
void Login::OnAvailability(bool available) {
  if (available && Backend().PlayerId().empty()) BK_Authentication::ConnectSocialUser();
}

void Login::DisplayName(const GraphResult& result) {
  if (!result.error.empty()) return Log("{}", result.error);
  if (result.values.contains("name")) ShowName(result.values.at("name"));
}

void Login::GetPicture(const GraphResult& result) {
  const Sprite* picture = SpriteFromPicture(result.picture);
  if (picture == nullptr) return;
  ProfilePicture->sprite = picture;
  khung->object->SetActive(false);
}

void Login::InitCallback() {
  if (!Social().IsInitialized()) return Log("There is no social provider");
  Social().ActivateApp();
}

void Login::OnHideOvrin(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

void Login::HighScoreMessageHandler(const NewHighScoreMessage& message) {
  Log("New High Score \n {}", message.leaderboardName);
}

}  // namespace ember
