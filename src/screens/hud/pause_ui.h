// A pause dialog that plays the battle's music on a channel of its own.
#pragma once

#include "engine/audio/audio_source.h"
#include "screens/dialogs/simple_popup.h"

namespace ember {

class PauseUI : public SimplePopup {
 public:
  Ref<AudioSource> bg;  // In a trial flight it keeps the clip that it has.

  void Start() override;
};

}  // namespace ember
