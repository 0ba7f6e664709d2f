// The objects of the menu scene that its screens share. It lives as long as that scene.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace ember {

class Camera;
class ParticleSystem;

class MainUIData : public Component {
 public:
  static inline Ref<MainUIData> Instance;

  void Awake() override { Instance = this; }

  // Plays the gift effect in the middle of the view.
  void OnGetGift();

  // The marks on the hub's buttons: [1] the online-time gifts, [2] their rewards.
  std::vector<Ref<Object>> ListNotiFunc;
  Ref<Object> onlineNoti;
  Ref<ParticleSystem> giftEffect;
  Ref<Camera> cam;
};

}  // namespace ember
