/*
 * Sends the sign-up form to the backend and waits for the answer as an event, whose name is empty
 * on failure; a success goes on to Login, which takes over the new name.
 */
#include "online/accounts/sign_up.h"

#include "data/audio/ui_sfx_controller.h"
#include "online/accounts/bk_authentication.h"
#include "online/accounts/login.h"
#include "online/kit/event_manager.h"

namespace ember {
namespace {

constexpr char kSignUpEvent[] = "OnSignUpResponse";

struct Explanation {
  const char* subject;
  const char* reason;
  const char* text;
};

constexpr Explanation kExplanations[] = {
    {"userName", refusal::kTaken, "That user name is taken."},
    {"userName", refusal::kInvalid, "Choose a short user name."},
    {"password", refusal::kInvalid, "Choose a password."},
    {"connection", refusal::kUnavailable, "Cannot connect to the server."},
};

// The first row that fits wins, so a taken name together with a bad password speaks of the name
// alone.
const char* Explain(const TextMap& errors) {
  for (const auto& [subject, reason, text] : kExplanations) {
    if (errors.contains(subject) && errors.at(subject) == reason) return text;
  }
  return "That did not work. Check the form and try again.";
}

}  // namespace

void SignUp::OnEnable() {
  problem->text.clear();
  // Offers the guest's present name, but keeps one already typed.
  if (displayName->Value().empty()) displayName->SetValue(Login::Instance->name);
}

void SignUp::UserSignUp() {
  // A second press sends nothing while an answer is out; an answer, good or bad, clears waiting_
  // again.
  if (std::exchange(waiting_, true)) return;
  problem->text.clear();
  EventManager::StartListening(kSignUpEvent, *this, &SignUp::OnSignUpResponse);
  BK_Authentication::SignUp(
      {username->Value(), displayName->Value(), password->Value(), email->Value()}, kSignUpEvent);
}

void SignUp::OnSignUpResponse(const std::string& reportedName) {
  waiting_ = false;
  EventManager::StopListening(kSignUpEvent, *this, &SignUp::OnSignUpResponse);
  if (reportedName.empty()) {
    PlaySound(&UISfxController::Sfx_Error);
    problem->text = Explain(BK_Authentication::LastErrors);
    return;
  }
  PlaySound(&UISfxController::Sfx_Correct);
  // The password is not left in the form.
  password->SetValue("");
  Login::Instance->OnRegistered(reportedName);
}

}  // namespace ember
