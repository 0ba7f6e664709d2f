// The parts of one list entry, slot or tile. The screen that lists it fills those that it has.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ember {

class ShipItem : public Component {
 public:
  Ref<Image> background, iconImg, iconSelected, iconTick;
  Ref<Text> nameTxt, levelTxt, descTxt;
};

}  // namespace ember
