// The list of languages. It highlights and records the player's pick, but applies nothing: the
// interface always shows the English table.
#pragma once

#include <vector>

#include "screens/dialogs/simple_popup.h"

namespace ember {

class LanguagePopup : public SimplePopup {
 public:
  std::vector<Ref<Object>> lsBorder;  // The highlight of each language's button.
  int languageIndex = 0;

  void Start() override { languageIndex = 0; }

  void OnButtonLanguage(int index) {
    for (int each = 0; each < std::ssize(lsBorder); ++each) {
      lsBorder[each]->SetActive(each == index);
      if (each == index) languageIndex = index;
    }
  }
};

}  // namespace ember
