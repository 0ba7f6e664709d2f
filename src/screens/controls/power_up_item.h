// The parts of one power-up's row in the level start popup.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ember {

class PowerUpItem : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> numberTxt;
  Ref<Text> infoTxt;
  Ref<Object> tick;  // Shown while the power-up is taken along.
};

}  // namespace ember
