// The screen through which the wave editor is entered.
#pragma once

#include "engine/core/world.h"
#include "screens/boot/scene_names.h"

namespace ember {

class WaitScene : public Component {
 public:
  void EnterLevelEditor() { World::Get().LoadSceneInBackground(kWaveEditorScene); }
};

}  // namespace ember
