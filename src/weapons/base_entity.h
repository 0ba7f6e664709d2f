// The base of the battle's pooled physics bodies: projectiles and meteors.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace ember {

class BaseEntity : public Component {
 public:
  Ref<Body> Rigid2D;
  Ref<ember::Collider> Collider;
  // Its picture on a canvas and in the world. Either may be missing.
  Ref<Image> AvatarImage;
  Ref<SpriteRenderer> AvatarSprite;
  bool IsActive = false;
  bool IsInvincible = false;

  const Sprite* Avatar() const;
  void SetAvatar(const Sprite* sprite);

  // Shows the sprite in the world.
  virtual void SetUpSkin(const Sprite* sprite);
  // A picture may sit on the entity's own object, which then stays active.
  void SetSkinActive(bool active);

 private:
  void Show(Renderer* picture, bool shown) const;
};

}  // namespace ember
