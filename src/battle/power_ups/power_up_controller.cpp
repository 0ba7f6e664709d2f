/*
 * Changes the ship's record or weapon at once for most kinds, while a shield and a heal run on as
 * routines started through the ship. Battle gold goes to the controller's tally. The HUD is
 * optional: without one the effects still apply, and only the icons and the bar are skipped.
 */
#include "battle/power_ups/power_up_controller.h"

#include "battle/game_controller.h"
#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "engine/core/single_instance.h"
#include "screens/hud/game_ui.h"
#include "weapons/patterns/bullet_pattern.h"

namespace ember {
namespace {

constexpr int kLifeIcon = 1;
constexpr int kAttackIcon = 2;
constexpr int kGoldPerPickUp = 5;
constexpr float kShieldTime = 5;
constexpr float kHealTime = 0.5f;

Routine HoldShield(Ref<Object> shield, float duration) {
  shield->SetActive(true);
  co_await Seconds(duration);
  shield->SetActive(false);
}

// In steps that add to the hit points, so that a hit taken meanwhile still counts.
Routine Mend(Ref<PlayerAircraft> ship, float amount) {
  BaseUnitData& data = ship->Data;
  const float from = data.CurrentHP;
  float reached = from;
  for (float time = 0; time < kHealTime && data.CurrentHP < data.HP;) {
    co_await NextFrame();
    // The ship can die during the wait, and a dead one must not gain hit points.
    if (ship->isDie) co_return;
    time += Time::Delta();
    const float next = std::trunc(from + amount * Clamp01(time / kHealTime));
    // Only this step's gain is added. From 50 with 20 to heal, half the time gives next = 60; if a
    // hit has left 35, the result is 35 - 50 + 60 = 45. The max keeps truncation from taking back
    // a fraction the ship began with.
    data.CurrentHP = std::min(data.CurrentHP - reached + std::max(next, reached), data.HP);
    reached = std::max(next, reached);
    if (Global::Instance->isMultiPlayer)
      GameController::Instance->SendHPData(ship->HealthFraction());
  }
}

}  // namespace

void PowerUpController::Awake() {
  if (!KeepFirstInstance(Instance, *this)) return;
  object->KeepAcrossScenes();
}

void PowerUpController::SetUI(GameUI* gameUI) { gameUI_ = gameUI; }

void PowerUpController::ActivateItem(PowerUp kind, float value, PlayerAircraft& ship) {
  switch (kind) {
    case PowerUp::Life:
      // Raises the maximum and refills to it: HP 205 at value 1.5 becomes 307 for both.
      ship.Data.CurrentHP = ship.Data.HP = std::trunc(ship.Data.HP * value);
      ShowIcon(kLifeIcon);
      break;
    case PowerUp::AttackDame:
      // The base is multiplied first and then copied, so guns loaded later from BaseBulletDamage
      // keep the boost.
      ship.Weapon->BulletDamage = ship.BaseBulletDamage *= value;
      ShowIcon(kAttackIcon);
      UnitController::Instance->BomPower();
      break;
    case PowerUp::PowerMax:
      break;
    case PowerUp::Shield:
      StartShiled(&ship, kShieldTime);
      break;
    case PowerUp::Gold:
      GameController::Instance->Game.Gold += kGoldPerPickUp;
      break;
    case PowerUp::Health:
      Heal(ship, value);
      break;
  }
}

void PowerUpController::StartShiled(PlayerAircraft* ship, float duration) {
  if (ship != nullptr) ship->RunTimed(HoldShield(ship->shield->object, duration));
}

void PowerUpController::ShowIcon(int icon) {
  if (gameUI_) gameUI_->UpdateLives(icon);
}

void PowerUpController::Heal(PlayerAircraft& ship, float amount) {
  const BaseUnitData& data = ship.Data;
  if (data.CurrentHP >= data.HP || ship.isDie) return;
  if (gameUI_) {
    const float healed = std::min(data.CurrentHP + amount, data.HP);
    // The bar gets the final fraction and the same duration as Mend, so the two run side by side.
    Common::LoadImageBar(*gameUI_->HealthBars, healed / data.HP, kHealTime);
  }
  ship.RunTimed(Mend(ship, amount));
}

}  // namespace ember
