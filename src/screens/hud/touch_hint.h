// Shows a new player how to fly, from the start of their first battle until they have tried it.
#pragma once

#include "engine/ui/canvas.h"

namespace ember {

class TouchHint : public Component {
 public:
  Ref<CanvasGroup> hint;  // Starts inactive and clear.

  void Start() override { StartRoutine(Teach()); }

 private:
  Routine Teach();
};

}  // namespace ember
