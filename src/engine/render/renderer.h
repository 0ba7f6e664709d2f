// The two kinds of component that draw: renderers, which stand in the world, and overlays, which
// cover it.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/paint.h"
#include "engine/render/sprite.h"

namespace ember {

class Painter;

// Drawn through the main camera while it is active and enabled. One that has an overlay on its
// object or above it is left to that overlay.
class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  // Higher is drawn later. Equal orders are grouped by texture, then drawn oldest first.
  int sortingOrder = 0;
  Color color = kWhite;
  // The object's own units for each art unit. A canvas sets it to 1.
  float artScale = 1 / kArtUnitsPerWorldUnit;

  // `toScreen` takes the object's own units to pixels. `tint` does not include `color`.
  virtual void Draw(Painter& painter, const Affine& toScreen, Color tint) = 0;
  // A sprite of the texture that it mostly draws from.
  virtual const Sprite* MainSprite() const { return nullptr; }
  // Whether it hides the whole screen. What is drawn before it is then not drawn at all.
  virtual bool CoversScreen() const { return false; }

 protected:
  Affine ArtToScreen(const Affine& toScreen) const {
    return {toScreen.x * artScale, toScreen.y * artScale, toScreen.origin};
  }
  Affine WorldToScreen(const Affine& toScreen) const {
    return toScreen * object->ToWorld().Inverse();
  }

 private:
  RosterSeat seat_;
};

// Drawn after the world, straight onto the screen, while it is active and enabled.
class Overlay : public Component {
 public:
  Overlay();
  ~Overlay() override;

  // Higher is drawn later; of equals, the oldest comes first.
  int sortingOrder = 0;

  virtual void Draw(Painter& painter) = 0;

 private:
  RosterSeat seat_;
};

}  // namespace ember
