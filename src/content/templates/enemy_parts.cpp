/*
 * Fits an enemy with the two parts that show its health: a bar made of a back and a fill image,
 * and a glare over its picture that answers onHurt.
 */
#include "content/templates/enemy_parts.h"

#include "battle/enemies/enemy_looks.h"
#include "battle/layers.h"
#include "engine/ui/rect_transform.h"

namespace ember {
namespace {

Image& AddBarImage(Object& bar, std::string_view sprite, float width, int order) {
  auto& image = bar.AddChild(std::string(sprite)).Add<Image>();
  image.sprite = GetSprite(sprite);
  image.sortingOrder = order;
  // The size has to be native before it is scaled below. Only the length changes: a sprite of 100
  // by 10 at width 0.8 becomes 80 by 10.
  image.SetNativeSize();
  RectTransform& rect = RectOf(*image.object);
  rect.SetSize(rect.Size() * Vec2(width, 1));
  return image;
}

}  // namespace

void AddHealthBar(BaseEnemy& enemy, Vec2 offset, float width) {
  Object& holder = enemy.object->AddChild("HealthBar", offset);
  auto& bar = holder.Add<FloatingBar>();
  bar.offset = offset;
  bar.back = AddBarImage(holder, "enemy_bar_back", width, orders::kHealthBar);
  bar.fill = AddBarImage(holder, "enemy_bar_fill", width, orders::kHealthBar + 1);
  enemy.heathObj = holder;
  enemy.healthBarImg = bar.fill;
}

void AddHitFlash(BaseEnemy& enemy, SpriteRenderer& picture) {
  auto& flash = picture.object->Add<HitFlash>();
  flash.picture = picture;
  // As a child of the picture the glare follows its movement, and one order higher it adds its
  // light on top.
  flash.glare = picture.object->AddChild("Glare").Add<SpriteRenderer>("", picture.sortingOrder + 1);
  flash.glare->look = Look::Additive;
  enemy.onHurt.Add(flash, &HitFlash::Flash);
}

}  // namespace ember
