// Applies power-ups to the ship, wherever they come from. There is one for the whole process.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/storage/fields.h"

namespace ember {

class GameUI;
class PlayerAircraft;

EMBER_ENUM(PowerUp, Life, AttackDame, PowerMax, Shield, Gold, Health);

class PowerUpController : public Component {
 public:
  static inline Ref<PowerUpController> Instance;

  std::vector<PowerUp> ListItemsToUse;  // Applied at the start of every battle.

  void Awake() override;

  void SetUI(GameUI* gameUI);
  // `value` multiplies for Life and AttackDame, and is the amount of Health. The rest ignore it.
  void ActivateItem(PowerUp kind, float value, PlayerAircraft& ship);
  void StartShiled(PlayerAircraft* ship, float duration);

 private:
  void ShowIcon(int icon);
  void Heal(PlayerAircraft& ship, float amount);

  Ref<GameUI> gameUI_;
};

}  // namespace ember
