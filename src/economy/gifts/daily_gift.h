// The ladder of thirty login gifts. Each day on which the game is started is one step, and only
// that step's gift can be claimed.
#pragma once

#include <optional>
#include <vector>

#include "economy/gifts/gift_tables.h"
#include "screens/controls/ship_item.h"
#include "screens/dialogs/simple_popup.h"

namespace ember {

// Always awake in the menu: it holds the table and lights the badge.
class DailyGiftController : public Component {
 public:
  static inline Ref<DailyGiftController> Instance;

  Ref<Object> dailyNoti;
  bool activeReward = false;  // The claim button may be enabled.
  bool isClick = false;       // The popup has been shown since today's gift was claimed.
  std::optional<DailyConfig> loadedListReward;

  void Awake() override;
};

class DailyGiftUI : public SimplePopup {
 public:
  Ref<Object> group_parents;  // Holds one ShipItem for each day.
  Ref<UIButtonSimple> RewardDaily;
  // The frames of the days that are done, and of the others.
  const Sprite* khung1 = nullptr;
  const Sprite* khung2 = nullptr;
  Ref<Object> todayLight;   // Moves to the tile whose gift is waiting.
  Ref<Object> unavailable;  // Shown in the place of the days when the table cannot be read.

  void OnEnable() override { ShowUp("", true, false); }
  void Start() override;

  void ShowUp(const std::string& content, bool isYesNo, bool isStatus) override;
  void OnClickReward();

 private:
  void ShowDay(int day);
  void EnableClaim(bool enabled);

  std::vector<Ref<ShipItem>> lsItem;
};

}  // namespace ember
