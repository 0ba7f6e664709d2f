// The three panels of the hangar's popup, and the pages of the evolution.
#pragma once

#include "hangar/equipmetn_controller.h"
#include "hangar/upgrade_character.h"
#include "hangar/upgrade_plane_ui.h"
#include "hangar/upgrade_team_ui.h"
#include "screens/pages/ui_server.h"

namespace ember {

UpgradeCharacter& AddShipPanel(Object& parent);
UpgradePlaneUI& AddDronePanel(Object& parent, UpgradeTeamUI& hangar);
EquipmetnController& AddEquipmentPanel(Object& parent);
// "EvolutionPopup" and "UpgradeShip".
void AddEvolutionPages(UIServer& pages, UpgradeCharacter& shipPanel);

}  // namespace ember
