// The VIP popup and its perks. There are no VIP levels, so the perks never change.
#pragma once

#include "economy/notices.h"
#include "screens/dialogs/simple_popup.h"

namespace ember {

struct VipReward {
  // Ships whose index is below this fly their trial without using up a try.
  static constexpr int numberFreeShipOnStart = 0;
};

class VIPPopup : public SimplePopup {};
class WheelSpinController : public SimplePopup {};

class VipController : public Component {
 public:
  static inline Ref<VipController> instance;

  Ref<VIPPopup> vipPopup;

  void Awake() override { instance = this; }

  void ShowPopup() { OpenQuestion(*vipPopup, ""); }
};

}  // namespace ember
