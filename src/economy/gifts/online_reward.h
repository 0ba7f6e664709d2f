// An older popup of online gifts, whose tiles stay locked. What counts is the check that it runs at
// each start of the menu: the first ever restarts the online time, and later ones enable the claim
// of the daily gift.
#pragma once

#include <array>

#include "data/records/game_data.h"
#include "screens/dialogs/simple_popup.h"

namespace ember {

class OnlineReward : public SimplePopup {
 public:
  struct Tile {
    Ref<Object> locked, active, claimed, doneMark;
    Ref<Image> gift;
  };

  static inline Ref<OnlineReward> Instance;

  std::array<Tile, kOnlineGiftCount> tiles;

  void Start() override;

  // Closes the shared message dialog.
  void OnClosePopup();

 private:
  Routine Begin();
  void CheckStart();
  void LockTiles();
};

}  // namespace ember
