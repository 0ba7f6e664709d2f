// The hangar screen: the ship in use, its two drones and its four equipment slots, each of which
// opens the popup. It also keeps the numbers that the battle reads in step with those choices.
#pragma once

#include <array>

#include "data/records/player_data.h"
#include "engine/motion/skeleton.h"
#include "hangar/upgrade_popup.h"
#include "screens/controls/ship_item.h"
#include "screens/hub/base_screen_ui.h"

namespace ember {

class UpgradeTeamUI : public BaseScreenUI {
 public:
  // One side of the ship.
  struct DroneSlot {
    std::array<Ref<Skeleton>, kDroneCount> drones;
    Ref<Object> vacancy;
  };

  // The back of an empty weapon slot, of an empty armour slot, and of a filled one.
  std::array<const Sprite*, 3> lsSprite{};
  Ref<EquipmetnController> equipController;
  Ref<UpgradePopup> upgradePopup;
  Ref<ShipItem> playerShip;  // The header.
  std::array<Ref<Skeleton>, kShipCount> characterAvata;
  DroneSlot lsDroneLeft, lsDroneRight;
  std::array<Ref<ShipItem>, kEquipSlotCount> equip;
  // What the equipment adds, and what the ship has by itself.
  Ref<Text> HPText, AtkText, HPShipText, AtkShipText;
  Ref<Image> hpBar, atkBar;

  void Start() override;
  void Show(std::function<void()> onComplete = {}) override;

  void SetInfo();
  void OnClickCharacterGara();
  void OnClickPartnerGara(int IDPartner);
  void OnClickEquip(int index);
  void OnClickBackBtn();

 private:
  void OpenPopup(UpgradeState state);
  void CheckAvatarCharacter(int ship);
  void ShowStrength();
  void ShowEquipSlot(int slot);
};

}  // namespace ember
