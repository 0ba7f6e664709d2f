// An older calendar of daily gifts. It offers nothing to claim.
#pragma once

#include <string>
#include <vector>

#include "economy/shop/packs.h"
#include "engine/ui/layout.h"
#include "screens/dialogs/simple_popup.h"

namespace ember {

struct MissonPrize {
  MissonItemReward reward1, reward2;

  EMBER_FIELDS(MissonPrize, reward1, reward2)
};

struct MissonPrizeDataList {
  std::vector<MissonPrize> MissionPrizes;

  EMBER_FIELDS(MissonPrizeDataList, MissionPrizes)
};

class DailyGiftPopup : public SimplePopup {
 public:
  static constexpr int kDayCount = 28;

  Ref<GridLayout> contentLayout;
  std::string meta;  // The resource that lists the prizes.

  MissonPrizeDataList prizes;
  std::vector<int> dayGift;

  void Awake() override;
  void Start() override;

  void OnButtonClose() { Hide(); }
};

}  // namespace ember
