/*
 * Switches the hangar's popup between its panels. The caller sets the state first, then ShowUp
 * activates the matching panel and lets it fill itself. Closing runs the other way: the panel
 * commits, everything is hidden, and the hangar screen redraws from the saved data.
 */
#include "hangar/upgrade_popup.h"

#include "data/state/global.h"
#include "data/state/notifications.h"
#include "hangar/equipmetn_controller.h"
#include "hangar/upgrade_character.h"
#include "hangar/upgrade_plane_ui.h"
#include "hangar/upgrade_team_ui.h"

namespace ember {

void UpgradePopup::Start() { kOnCloseButton.Observe(*this, &UpgradePopup::OnCloseButton); }

void UpgradePopup::ShowUp(const std::string& content, bool isYesNo, bool isStatus) {
  SimplePopup::ShowUp(content, isYesNo, isStatus);
  // The panel is activated before its SetUp runs below.
  ShowPanel(state);
  const LanguageKey& language = Global::Instance->currentLanguage;
  switch (state) {
    case UpgradeState::Character:
      titleTxt->text = language.selectship_title;
      return upgradeChar->SetUp();
    case UpgradeState::Drone:
      titleTxt->text = language.selectdrone_title;
      return upgradeDrone->SetUp();
    case UpgradeState::Equip:
      return equip->SetUp();
    case UpgradeState::None:
      return;
  }
}

void UpgradePopup::OnCloseButton() {
  if (state == UpgradeState::Character) upgradeChar->OnClickSelectBtn();
  if (state == UpgradeState::Drone) upgradeDrone->OnButtonSelected();
  ShowPanel(UpgradeState::None);
  Hide();
  // Has to follow the commit above, since SetInfo reads the saved slots and would otherwise draw
  // the old drone.
  upgradeTeam->SetInfo();
}

void UpgradePopup::ShowPanel(UpgradeState panel) {
  upgradeChar->object->SetActive(panel == UpgradeState::Character);
  upgradeDrone->object->SetActive(panel == UpgradeState::Drone);
  botContent->SetActive(panel == UpgradeState::Character || panel == UpgradeState::Drone);
  equipContent->SetActive(panel == UpgradeState::Equip);
}

}  // namespace ember
