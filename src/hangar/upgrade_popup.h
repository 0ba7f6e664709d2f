// The hangar's popup, the page "UpgradePopup". It holds the ship, drone and equipment panels, and
// shows one of them; closing it commits that panel's choice.
#pragma once

#include "screens/dialogs/simple_popup.h"

namespace ember {

class EquipmetnController;
class UpgradeCharacter;
class UpgradePlaneUI;
class UpgradeTeamUI;

enum class UpgradeState { None, Character, Drone, Equip };

class UpgradePopup : public SimplePopup {
 public:
  Ref<Object> equipContent;  // Holds the equipment panel,
  Ref<Object> botContent;    // and this the other two.
  Ref<Text> titleTxt;
  Ref<EquipmetnController> equip;
  Ref<UpgradeCharacter> upgradeChar;
  Ref<UpgradePlaneUI> upgradeDrone;
  Ref<UpgradeTeamUI> upgradeTeam;

  void Start() override;

  void SetState(UpgradeState next) { state = next; }
  // Shows and fills the panel of the state.
  void ShowUp(const std::string& content, bool isYesNo, bool isStatus) override;
  // Unlike Hide, this commits the choice and refreshes the hangar.
  void OnCloseButton() override;

 private:
  void ShowPanel(UpgradeState panel);

  UpgradeState state = UpgradeState::None;
};

}  // namespace ember
