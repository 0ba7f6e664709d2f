// Five gifts a day, which open as the time that the game has been running passes their steps.
#pragma once

#include <array>
#include <optional>

#include "economy/gifts/gift_tables.h"
#include "screens/controls/ship_item.h"

namespace ember {

// Always awake in the menu: it holds the table, keeps the time and lights the badge.
class OnlinePopup : public Component {
 public:
  // The steps, in minutes.
  static constexpr std::array<int, kOnlineGiftCount> lstime = {5, 10, 15, 30, 60};

  static inline Ref<OnlinePopup> Instance;

  std::optional<ListReward> loadedListReward;
  int minutes = 0;
  int seconds = 0;

  void Awake() override;
  void Update() override;

  void UpdateLevelTimer(float onlineSeconds);

 private:
  // The badge is lit once for each step.
  std::array<bool, kOnlineGiftCount> lsOn{};
};

class OnlinePopupUI : public Component {
 public:
  struct TileLook {
    const Sprite* background = nullptr;
    const Sprite* frame = nullptr;
    const Sprite* mark = nullptr;
  };

  // Each is also a button.
  std::array<Ref<ShipItem>, kOnlineGiftCount> lsItem;
  TileLook tickSpr, blockSpr;  // Open, and locked.
  Ref<Text> timerTxt;
  // Shown in the place of the gifts when the table cannot be read.
  Ref<Object> gifts, unavailable;

  void OnEnable() override;
  void Update() override;

  void Hide();
  // Makes Yes close the shared message dialog.
  void OnButtonYes();

 private:
  void UpdateLevelTimer(float onlineSeconds);
  void ActiveButton(int step, bool open);
  void Offer(int step);
  void ShowClaimed(int step, bool claimed);
  void OnButtonOnClick(int step);

  // The tiles that have been opened since the popup was.
  std::array<bool, kOnlineGiftCount> lsOn{};
};

}  // namespace ember
