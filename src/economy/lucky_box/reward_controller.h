// The lucky box: a page with two strips of prizes and three boxes, one free after a video and two
// for gems. A box that was paid for pays exactly once, however its opening is cut short.
// The payment is saved only together with the prize.
#pragma once

#include <deque>
#include <optional>

#include "economy/lucky_box/gacha_table.h"
#include "economy/prizes.h"
#include "engine/ui/canvas.h"
#include "screens/controls/reward_item.h"
#include "screens/dialogs/simple_popup.h"

namespace ember {

class RigvoAnimController;

class RewardController : public SimplePopup {
 public:
  // What OnClickRewardBtn takes.
  enum Box { kFreeBox, kBox1, kBox2 };
  static constexpr int kPrices[] = {0, 15, 45};
  // Of the icons of a strip, and the place at which the front one goes to the back.
  static constexpr float kIconSpacing = 121;
  static constexpr float kWrapX = -500;

  using Strip = std::deque<Ref<RewardItem>>;

  static inline Ref<RewardController> Instance;

  // The icons of the strips, front first.
  Strip ListItem, ListItem1;
  float speed = 0;
  Ref<RigvoAnimController> GiftBox1, GiftBox2;
  Ref<CanvasGroup> giftContent;  // Holds the boxes.
  Ref<Image> GiftCover;
  // Shown in the place of the offers when a table cannot be read.
  Ref<Object> offers, unavailable;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  void OnButtonWatchAds();
  void OnClickRewardBtn(int index);
  // Opens the second box for show: it costs and pays nothing.
  void OnClickRewardBtn2();
  // The lid has given.
  void unlock();

 private:
  bool HasTables() const { return loadedListReward1 && loadedListReward2; }
  void OpenHolder(RigvoAnimController& box);
  void CloseHolder();
  void StopHolder();
  void ResetHolder();
  void Draw();
  void Pay();
  void CutShort();

  std::optional<ListRewardGacha> loadedListReward1, loadedListReward2;
  // The table of the box that is paid for and has not paid yet, and its roll once it has one.
  const ListRewardGacha* owed_ = nullptr;
  GemPayment payment_;
  std::optional<int> NumberRandom;
  float giftContentStartX = 0;
  float giftXPos = 0;
};

}  // namespace ember
