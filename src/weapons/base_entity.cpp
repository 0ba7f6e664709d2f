/*
 * Keeps an entity's two optional pictures in step, with the canvas image taking precedence when
 * the sprite is read.
 */
#include "weapons/base_entity.h"

namespace ember {

const Sprite* BaseEntity::Avatar() const {
  if (AvatarImage) return AvatarImage->sprite;
  return AvatarSprite ? AvatarSprite->sprite : nullptr;
}

void BaseEntity::SetAvatar(const Sprite* sprite) {
  if (AvatarImage) AvatarImage->sprite = sprite;
  if (AvatarSprite) AvatarSprite->sprite = sprite;
}

void BaseEntity::SetUpSkin(const Sprite* sprite) {
  Show(AvatarSprite, true);
  Show(AvatarImage, false);
  SetAvatar(sprite);
}

void BaseEntity::SetSkinActive(bool active) {
  Show(AvatarSprite, active);
  Show(AvatarImage, active);
}

void BaseEntity::Show(Renderer* picture, bool shown) const {
  if (picture == nullptr) return;
  // Here only the renderer is switched, since deactivating this object would take the entity down
  // with its picture.
  if (picture->object == object) return picture->SetEnabled(shown);
  picture->object->SetActive(shown);
}

}  // namespace ember
