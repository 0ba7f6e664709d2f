// Asks the player to rate the game: from the menu, or after every tenth campaign level, where the
// battle holds back its result until there is an answer. Open "RatePopup", then post kShowRate.
#pragma once

#include "screens/dialogs/simple_popup.h"

namespace ember {

class RateMePopup : public SimplePopup {
 public:
  // The prompt was shown in the battle. The result page clears it.
  static inline bool rateshow = false;

  void Awake() override;
  void ShowUp(const std::string& content, bool isYesNo, bool isStatus) override;

  void RateGame();
  void Later();
  void NoThanks();
  // The back key gives no answer, and changes nothing but that a battle stops waiting for one.
  void Dismiss();

 private:
  enum class Answer { NoThanks = 1, Later, Rate };

  void ShowRate();
  void Report(Answer answer) const;
  void Postpone(Answer answer, int prompts);

  int level = 0;  // At which it was shown; 0 from the menu.
};

}  // namespace ember
