#include "battle/ship/player_skill.h"

#include <array>

#include "battle/game_controller.h"
#include "battle/power_ups/power_up_controller.h"
#include "battle/ship/player_aircraft.h"
#include "battle/ship/player_skill_controller.h"
#include "battle/unit_controller.h"
#include "data/saves/data_controller.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "engine/ui/image.h"

namespace ember {
namespace {

struct ShipSkill {
  std::string_view icon;
  float iconScale;
  int id;
  float duration;
};

// By ship number - 1.
constexpr std::array<ShipSkill, kShipCount> kShipSkills{{
    {"skill19", 0.25f, skill_id::kPowerShot, 5},
    {"skill15", 0.25f, skill_id::kWaveBarrage, 2},
    {"skill17", 0.25f, skill_id::kRocketRain, 2},
    {"skill18", 0.2f, skill_id::kDamageRing, 2},
    {"skill22", 0.15f, skill_id::kShellFan, 2},
    {"skill16", 0.15f, skill_id::kSiegeSalvo, 2},
}};

constexpr float kItemIconScale = 0.25f;
// The layout fits an icon of this scale to its button; the others are drawn smaller in proportion.
constexpr float kFittedIconScale = 0.25f;

void ScaleIcon(Image& icon, float scale) { icon.object->SetLocalScale(scale / kFittedIconScale); }

constexpr float kRocketStrikeTime = 2;
// Nominal: a bar takes half as long, and less with the cooldown technology.
constexpr float kSkillRefillTime = 20;
constexpr float kItemRefillTime = 30;

const ShipSkill* SelectedShipsSkill() {
  const int index = Global::Instance->ShipSelected - 1;
  return index >= 0 && index < kShipCount ? &kShipSkills[index] : nullptr;
}

// The item is spent on this battle, whether or not its button is ever pressed.
void OfferItem(ItemType item, Object& button, Image* icon, std::string_view picture) {
  int& taken = DataController::Instance->Player.SpecialItemsUsed[static_cast<size_t>(item)];
  button.SetActive(taken == 1);
  if (taken != 1) return;
  if (icon != nullptr) {
    Common::SetIconImageReward(*icon, picture, false);
    ScaleIcon(*icon, kItemIconScale);
  }
  taken = 0;
}

// Empties a full bar and starts to refill it. False if it was not full.
bool Discharge(Image& bar, float refillTime) {
  if (bar.fillAmount < 1) return false;
  bar.fillAmount = 0;
  Common::LoadImageBar(bar, 1, refillTime);
  return true;
}

}  // namespace

void PlayerSkill::Start() {
  player_ = UnitController::Instance->SamplePlayer;
  playerSkill_ = player_->object->Get<PlayerSkillController>();

  OfferItem(ItemType::Rocket, *rocketSkill, rocketIcon, "PowerUp_4");
  OfferItem(ItemType::Shield, *shieldSkill, shieldIcon, "PowerUp_5");
  if (const ShipSkill* skill = SelectedShipsSkill(); skill != nullptr && playerIcon) {
    Common::SetIconImageReward(*playerIcon, skill->icon, false);
    ScaleIcon(*playerIcon, skill->iconScale);
  }
  DataController::Instance->SaveLocal();
}

void PlayerSkill::OnButtonPlayerSkill_Onclick() {
  if (GameController::Instance->State() == GameState::IsPause) return;
  if (!Discharge(*playerImg, kSkillRefillTime)) return;
  if (const ShipSkill* skill = SelectedShipsSkill()) {
    playerSkill_->StartSkill(skill->id, skill->duration);
  }
}

void PlayerSkill::OnButtonRocket_Onclick() {
  if (!Discharge(*rocketImg, kItemRefillTime)) return;
  playerSkill_->StartSkill(skill_id::kRocketRain, kRocketStrikeTime);
}

void PlayerSkill::OnButtonShield_Onclick() {
  if (!Discharge(*shieldImg, kItemRefillTime)) return;
  PowerUpController::Instance->ActivateItem(PowerUp::Shield, 1, *player_);
}

}  // namespace ember
