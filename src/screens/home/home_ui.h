// Holds the parts of the swipe home. The shop's packs and the VIP gift report their items to it.
#pragma once

#include "engine/core/component.h"

namespace ember {

class HomeUI : public Component {
 public:
  static inline Ref<HomeUI> Instance;

  Ref<Object> TopBar;

  void Awake() override { Instance = this; }

  // The home shows nothing for any kind of item, and grants nothing.
  void CheckRewardType(const auto& /*item*/) {}
  void HideTopBar() { TopBar->SetActive(false); }
};

}  // namespace ember
