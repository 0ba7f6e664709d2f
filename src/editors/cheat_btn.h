// A developer's aid: makes the button that it sits on a source of gems.
#pragma once

#include "engine/core/component.h"

namespace ember {

class CheatBtn : public Component {
 public:
  int Count = 1;

  void Start() override;

  // Every seventh count pays.
  void OnClick_Cheat();
  void CheatSuccess();
};

}  // namespace ember
