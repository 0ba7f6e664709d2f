// The result of a duel: who won, the cups that changed hands and the gold that the battle paid.
#pragma once

#include "battle/game_state.h"
#include "screens/dialogs/simple_popup.h"
#include "screens/pages/page_names.h"

namespace ember {

class ResultMultiUI : public SimplePopup {
 public:
  static constexpr std::string_view kPage = kResultMultiPage;

  Ref<Object> winSprite;
  Ref<Object> loseSprite;
  Ref<Text> numAddCup;
  Ref<Text> numAddGold;
  Ref<Text> CurrentCup;

  void Setup(GameState state);
  // The duel's cups, and all that the player holds: once as the game counts them, and again if the
  // backend's count, which the board ranks, comes out otherwise.
  void ShowCups(int added, int held);
  // Opens its page, always with the OK button alone.
  void ShowUp(const std::string& content, bool isYesNo, bool isStatus) override;
  void ClickOK();
};

}  // namespace ember
