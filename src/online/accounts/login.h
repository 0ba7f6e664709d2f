// The login popup. It offers the ways of signing in until one is chosen, signs in that way at every
// later start, and holds the player's name and picture. It outlives the menu scene, so the menu has
// only an empty page for it, and the popup shows while that page is the current one.
//
// login.cpp has the popup, its panels and the player's looks; login_sign_in.cpp the signing in, by
// itself at start or by the player's choice, and its retries. Which way is chosen, and where this
// run stands with it, is sign_in_way.h.
#pragma once

#include <string>

#include "engine/ui/input_field.h"
#include "online/kit/ui_wexan_controller.h"
#include "screens/dialogs/simple_popup.h"
#include "screens/pages/page_names.h"

namespace ember {

struct GraphResult;
struct NewHighScoreMessage;

class Login : public SimplePopup {
 public:
  static constexpr std::string_view kPage = kLoginPage;
  static inline Ref<Login> Instance;

  Ref<Object> sheet;  // All that is seen.
  Ref<Image> ProfilePicture;
  Ref<Image> khung;  // Frames the default picture.
  Ref<Text> displayName;
  Ref<InputField> setName;
  Ref<Object> SetnamePopup;
  Ref<Object> signUpOffer;  // Shown only to a guest.
  std::string name;

  void Awake() override;
  // Signs in the way that was chosen, if one was.
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

  // The popup and its panels.

  // Does nothing once a way is chosen.
  void ShowPopup();
  // Whatever comes next for this player: the choice, the social login, or their account.
  void ShowAccount();
  void Hide() override;
  void LoginByDevice() { SetnamePopup->SetActive(true); }
  void SignUp();

  // Signing in, as a guest under the typed name or through the social network.

  void SetNameOK();
  void LoginByFacebook();
  void UserLogin();
  // The guest now has an account, under this name.
  void OnRegistered(const std::string& newName);
  // The backend refused the guest's sign-in for good, or so often that it is not tried again in
  // this run, unless the player chooses a name anew.
  bool SignInGaveUp() const { return gaveUp_; }

  // The player's name and picture, as the social network answers.

  void DisplayName(const GraphResult& result);
  void GetPicture(const GraphResult& result);

 private:
  void Open(UI_Element panel);
  void ShowName(std::string shown);

  Routine GuestLogin(float waitTime);
  // Once the backend is back.
  Routine RetryGuestLogin();
  void OnGuestLoginResponse(const std::string& reportedName);
  void OnLoginResponse(const std::string& reportedName);
  void OnAvailability(bool available);

  void InitCallback();
  void OnHideOvrin(bool isGameShown);
  void HighScoreMessageHandler(const NewHighScoreMessage& message);

  int failedSignIns_ = 0;  // In a row.
  bool gaveUp_ = false;
};

}  // namespace ember
