// The screen through which the wave editor is entered.
#pragma once

#include "engine/core/world.h"

namespace ember {

class WaitScene : public Component {
 public:
  void EnterLevelEditor() { World::Get().LoadSceneInBackground("WavePatternEditor"); }
};

}  // namespace ember
