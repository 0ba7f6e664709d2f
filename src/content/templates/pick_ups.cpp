/*
 * Registers two drops that share one builder for the trigger, the picture and the twinkling glow.
 * Each then adds only what sets it apart: the coin a looping spin, the upgrade a value.
 */
#include "content/templates/pick_ups.h"

#include "battle/layers.h"
#include "battle/power_ups/items.h"
#include "content/templates/particles.h"
#include "content/templates/pooled.h"
#include "engine/motion/clip.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace ember {
namespace {

// Far larger than the picture, so that a wing catches it although only the cockpit has a trigger.
constexpr float kCatchRadius = 0.95f;

// The picture sits on a child, so that a clip can squash it without squashing the trigger on the
// root.
ItemUpgrade& BuildPickUp(Object& object, std::string_view sprite, PowerUp type) {
  object.tag = tags::kItemUpgrade;
  object.layer = layers::kPickUp;
  object.Add<CircleCollider>(kCatchRadius);

  auto& item = object.Add<ItemUpgrade>();
  item.Type = type;
  item.Avatar = object.AddChild("Picture").Add<SpriteRenderer>(sprite, orders::kPickUp);
  ParticleSettings twinkle = Looped(Flash(24, Color::Hex(0xffd24a), 0.4f), 3);
  twinkle.sprite = "fx_star";
  twinkle.radius = {6, 14};
  item.eGlow = AddEmitter(object, twinkle);
  return item;
}

void BuildGold(Object& object) {
  constexpr float kTurnTime = 0.7f;
  Object& coin = *BuildPickUp(object, "pickup_gold", PowerUp::Gold).Avatar->object;
  // The absolute cosine falls from 1 to 0 and returns to 1 within one turn, so the loop joins
  // without a jump: the width is 1.1 at 0 s, 0.25 at 0.35 s and 1.1 again at 0.7 s.
  const auto spin = [&coin](float time) {
    coin.SetLocalScale({Lerp(0.25f, 1.1f, std::abs(std::cos(kPi * time / kTurnTime))), 1.1f});
  };
  object.Add<ClipPlayer>().Add({"spin", kTurnTime, spin, true}).playOnEnable = "spin";
}

void BuildUpgrade(Object& object) {
  BuildPickUp(object, "pickup_attack", PowerUp::AttackDame).Value = 1.1f;
}

}  // namespace

void AddPickUpTemplates(Catalog& catalog) {
  AddPooled(catalog, "Gold", 32, BuildGold);
  AddPooled(catalog, "UpgradeItem", 0, BuildUpgrade);
}

}  // namespace ember
