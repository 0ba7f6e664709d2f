// An overlay over every page of its scene, such as the reward reveal: it counts as shown while its
// body is active, and it takes the back key before the page stack does. The page stack and the
// result page know an overlay only as this.
#pragma once

#include "engine/core/component.h"

namespace ember {

class PageOverlay : public Component {
 public:
  // The overlay counts as shown while this is active.
  Ref<Object> bodyObject;

  // False if the overlay is not in the way, and so does not take the key.
  virtual bool OnBack() = 0;
};

}  // namespace ember
