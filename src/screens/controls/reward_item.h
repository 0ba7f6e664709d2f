// One reward slot, as the result page and the level popups show it. The screen fills it.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ember {

class RewardItem : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> numberTxt;
  // A second picture over the icon, such as the class frame of equipment. Starts hidden.
  Ref<Image> Manhghep;
};

}  // namespace ember
