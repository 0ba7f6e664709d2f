// The base of the hub's full-screen panels. Only the content comes and goes, with a fade; the
// panel's own object stays active.
#pragma once

#include <functional>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace ember {

class BaseScreenUI : public Component {
 public:
  // The panel lock, set by every Show and cleared by every Hide. Global::unable is the page lock;
  // the level map waits while either is set (IsMapBlocked).
  static inline bool unable = false;

  Ref<CanvasGroup> content;
  Ref<Image> Cover;  // Lies over the panel while it fades in.
  std::function<void()> onShown;

  // Either one overtakes a fade that is still running, and that fade's action is dropped.
  virtual void Show(std::function<void()> onComplete = {});
  virtual void Hide(std::function<void()> onComplete = {});
};

}  // namespace ember
