/*
 * Makes a bullet's object something that can hit and be seen, with the body and collider on the
 * object itself and the picture on a child.
 */
#include "content/templates/bullet_parts.h"

#include "battle/layers.h"

namespace ember {

void EquipBullet(BaseBullet& bullet, std::string_view sprite, float hitRadius, int order) {
  Object& object = *bullet.object;
  object.tag = tags::kBullet;
  object.layer = layers::kGameplay;
  bullet.Rigid2D = object.Add<Body>();
  bullet.Collider = object.Add<CircleCollider>(hitRadius);
  bullet.Collider->projectile = true;
  // Read just once, so isFlashma must be set before this call.
  bullet.Collider->meetsProjectiles = bullet.isFlashma;
  bullet.AvatarSprite = object.AddChild("Skin").Add<SpriteRenderer>(sprite, order);
}

}  // namespace ember
