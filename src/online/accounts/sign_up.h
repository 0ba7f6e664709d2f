// The form that turns a guest into a registered player.
#pragma once

#include <string>

#include "engine/ui/input_field.h"

namespace ember {

class SignUp : public Component {
 public:
  Ref<InputField> username;
  Ref<InputField> displayName;
  Ref<InputField> password;
  Ref<InputField> email;
  Ref<Text> problem;  // Says why the backend refused.

  void OnEnable() override;
  void UserSignUp();

 private:
  void OnSignUpResponse(const std::string& reportedName);

  bool waiting_ = false;
};

}  // namespace ember
