/*
 * Shows and hides the login popup and keeps the player's name and picture on it. Awake starts the
 * social client and subscribes to the backend, and Update then makes the sheet follow the current
 * page. Every panel is opened through Open, which first turns to the login page.
 */
#include "online/accounts/login.h"

#include "engine/render/picture.h"
#include "online/accounts/sign_in_way.h"
#include "online/duels/cup_count.h"
#include "online/player_looks.h"
#include "screens/pages/ui_server.h"
#include "services/backend/backend_client.h"
#include "services/social/social_client.h"

namespace ember {
namespace {

// There may be no UIServer, as this popup outlives the menu scene, so the pointer is tested first.
bool IsPageCurrent() { return UIServer::main && UIServer::main->currentPage == Login::kPage; }

}  // namespace

void Login::Awake() {
  Instance = this;
  object->KeepAcrossScenes();
  // An initialized client is activated at once. Otherwise that waits for InitCallback.
  if (Social().IsInitialized()) {
    Social().ActivateApp();
  } else {
    Social().Init(*this, std::bind_front(&Login::InitCallback, this),
                  std::bind_front(&Login::OnHideOvrin, this));
  }
  Backend().onNewHighScore.Add(*this, &Login::HighScoreMessageHandler);
  Backend().onAvailability.Add(*this, &Login::OnAvailability);
  // Whoever signed in, the cups shown are theirs as the board counts them.
  Backend().onAuthenticated.Add(*this, [this](const std::string&) { cups::Refresh(*this); });
}

void Login::Update() {
  // SetActive is called only when the page has changed, though the test runs every frame.
  if (const bool shown = IsPageCurrent(); shown != sheet->ActiveSelf()) sheet->SetActive(shown);
  if (sheet->ActiveSelf()) signUpOffer->SetActive(sign_in::IsUnregisteredGuest());
}

void Login::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) Social().ReturnToGame();
}

void Login::ShowPopup() {
  if (sign_in::ChosenWay() == sign_in::Way::None) Open(UI_Element::Login);
}

void Login::ShowAccount() {
  if (sign_in::ChosenWay() == sign_in::Way::None) return ShowPopup();
  // Reached only with a way already chosen: if that way still needs the player, the social login
  // comes before the account panel.
  if (sign_in::WaitsForThePlayer()) return LoginByFacebook();
  Open(UI_Element::MainMenu);
}

void Login::SignUp() { Open(UI_Element::SignUp); }

void Login::Open(UI_Element panel) {
  UIServer::main->ShowPage(kPage);
  // LoginByDevice may have left the name entry open, and it would lie over the new panel.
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

void Login::DisplayName(const GraphResult& result) {
  if (!result.error.empty()) return Log("{}", result.error);
  // An answer without a name leaves the present one in place.
  if (result.values.contains("name")) ShowName(result.values.at("name"));
}

void Login::GetPicture(const GraphResult& result) {
  const Sprite* picture = SpriteFromPicture(result.picture);
  // Without a usable picture the default one stays, and so does its frame.
  if (picture == nullptr) return;
  ProfilePicture->sprite = picture;
  khung->object->SetActive(false);
}

void Login::InitCallback() {
  // The callback alone does not prove success, so the state is checked before activating.
  if (!Social().IsInitialized()) return Log("There is no social provider");
  Social().ActivateApp();
}

// A time scale of 0 halts scaled game time while the game is hidden. On return it becomes 1,
// whatever it was before.
void Login::OnHideOvrin(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

void Login::HighScoreMessageHandler(const NewHighScoreMessage& message) {
  Log("New High Score \n {}", message.leaderboardName);
}

}  // namespace ember
