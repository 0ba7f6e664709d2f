/*
 * Gives ships and drones their leaning animation and their muzzle flames, both driven by flags or
 * events from elsewhere.
 */
#include "content/templates/ship_parts.h"

#include "battle/layers.h"
#include "battle/ship/player_movement_controller.h"
#include "content/templates/particles.h"
#include "engine/render/sprite_renderer.h"

namespace ember {

// There is no rule from "left" straight to "right": a quick reversal passes through "level", and
// the mix time blends the poses. The states refer to `rig`, so it must live as long as the
// animator.
Animator& AddLeaning(Skeleton& rig) {
  rig.defaultMix = 0.12f;
  return rig.object->Add<Animator>()
      .State("level", [&rig] { rig.Play("idle", true); })
      .State("left", [&rig] { rig.Play("left", true); })
      .State("right", [&rig] { rig.Play("right", true); })
      .When("level", ship_flags::kLeft, true, "left")
      .When("level", ship_flags::kRight, true, "right")
      .When("left", ship_flags::kLeft, false, "level")
      .When("right", ship_flags::kRight, false, "level");
}

MuzzleFlash& AddMuzzleFlash(Object& gun, int muzzles, float size) {
  auto& flash = gun.Add<MuzzleFlash>();
  flash.size = size;
  for (int i = 0; i < muzzles; ++i) {
    auto& flame = gun.AddChild("Flame").Add<SpriteRenderer>("fx_muzzle", orders::kPlayerFire + 6);
    flame.look = Look::Additive;
    flame.color = Lerp(palette::kFriendly, kWhite, 0.35f);
    // Flames start dark and wait for `MuzzleFlash` to light them.
    flame.SetEnabled(false);
    flash.flames.emplace_back(flame);
  }
  return flash;
}

}  // namespace ember
