// Opens the equipment box, and posts kOpenGift a moment after its lid gives.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/motion/skeleton.h"

namespace ember {

class AnimCtrl : public Component {
 public:
  Ref<Skeleton> myAnim;

  void PlayAnimBox(std::string_view skin);

  void OnEnable() override;
  void Start() override;

 private:
  void HandleEvent(const TrackEntry& entry, std::string_view event);
  void open_gift();
};

}  // namespace ember
