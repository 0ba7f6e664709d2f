/*
 * Draws the hangar screen from the saved player and opens the popup for whatever is tapped. Start
 * settles which ship is in use, and SetInfo then redraws everything, both when the screen is shown
 * and when the popup closes. The equipment totals are worked out anew before each redraw, because
 * the strength texts and bars read them from the player. Ships and drones are saved counting from
 * 1 and drawn counting from 0.
 */
#include "hangar/upgrade_team_ui.h"

#include <fmt/format.h>

#include "data/saves/data_controller.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "data/state/setting_keys.h"
#include "hangar/equipmetn_controller.h"
#include "hangar/fleet.h"
#include "screens/boot/loading_scene.h"
#include "screens/boot/scene_names.h"
#include "screens/pages/page_names.h"
#include "screens/pages/ui_server.h"

namespace ember {
namespace {

// The order is that of lsSprite, which these values index.
enum SlotBack { kEmptyWeapon, kEmptyArmour, kFilled };

PlayerData& Player() { return DataController::Instance->Player; }

// A negative index marks an empty slot and gives null, so callers must check before using the
// piece.
const EquipData* PieceIn(int slot) {
  const int index = Player().EquipUsed[slot];
  return index >= 0 ? &OwnedFor(slot)[index] : nullptr;
}

void SaveEquipmentTotals() {
  Strength total;
  for (int slot = 0; slot < kEquipSlotCount; ++slot) {
    if (const EquipData* piece = PieceIn(slot)) {
      const Strength strength = StrengthOf(*piece, slot);
      total.attack += strength.attack;
      total.hitPoints += strength.hitPoints;
    }
  }
  // The totals are assigned, not added to, so repeated calls do not pile up. An empty slot
  // contributes nothing.
  Player().atkToltal = total.attack;
  Player().hpTotal = total.hitPoints;
  DataController::Instance->SaveLocal();
}

// Drone 3 shows skeleton 2. A 0 asks for index -1, which matches no skeleton, and the vacancy is
// shown instead.
void ShowDrone(const UpgradeTeamUI::DroneSlot& slot, int number) {
  ShowOnly(slot.drones, number - 1);
  slot.vacancy->SetActive(number < 1);
}

}  // namespace

void UpgradeTeamUI::Start() {
  Global& global = *Global::Instance;
  // The exchange uses up the request: the ship becomes the selected one, and -1 keeps the next
  // Start from applying it again.
  if (global.ShipIDToTry > 0) global.ShipSelected = std::exchange(global.ShipIDToTry, -1);
  // Always, because the last run may have ended in a trial flight or with the popup open.
  Player().currentAircraft = ShipRecord(global.ShipSelected - 1);
  // This also saves the ship record that was set just above.
  SaveEquipmentTotals();

  if (setting::kEvolveCharacter.Get().empty()) setting::kEvolveCharacter.Set({1, 1, 1});
}

void UpgradeTeamUI::Show(std::function<void()> onComplete) {
  BaseScreenUI::Show(std::move(onComplete));
  SetInfo();
}

void UpgradeTeamUI::SetInfo() {
  // First, because ShowStrength below reads the totals that this stores.
  SaveEquipmentTotals();
  CheckAvatarCharacter(Global::Instance->ShipSelected - 1);
  ShowStrength();
  ShowDrone(lsDroneLeft, Player().currentDrone[0]);
  ShowDrone(lsDroneRight, Player().currentDrone[1]);
  for (int slot = 0; slot < kEquipSlotCount; ++slot) ShowEquipSlot(slot);
}

void UpgradeTeamUI::CheckAvatarCharacter(int ship) {
  ShowOnly(characterAvata, ship);
  DressShip(*characterAvata[ship], ship, Player().PlayerClass[ship]);
  playerShip->nameTxt->text = ShipName(ship);
  playerShip->descTxt->text = "Class " + ShipRecord(ship).Class;
  playerShip->levelTxt->text = fmt::format("Level : {}", Player().PlayerAircraftLevels[ship]);
}

void UpgradeTeamUI::ShowStrength() {
  const PlayerData& player = Player();
  const BaseCharacterData& ship = player.currentAircraft;
  HPShipText->text = std::to_string(ship.HP_Base);
  AtkShipText->text = std::to_string(ship.Atk_Base);
  HPText->text = "+ " + FloatText(player.hpTotal);
  AtkText->text = "+ " + FloatText(player.atkToltal);

  const Strength best = BestShipStrength();
  // The texts keep ship and equipment apart, but the bars take their sum: 100 with 20 from
  // equipment is measured as 120.
  ShowStat(*hpBar, ship.HP_Base + player.hpTotal, best.hitPoints);
  ShowStat(*atkBar, ship.Atk_Base + player.atkToltal, best.attack);
}

void UpgradeTeamUI::ShowEquipSlot(int slot) {
  ShipItem& view = *equip[slot];
  const EquipData* piece = PieceIn(slot);
  view.iconImg->object->SetActive(piece != nullptr);
  view.iconSelected->object->SetActive(piece != nullptr);
  view.iconTick->sprite = lsSprite[piece                ? kFilled
                                   : IsWeaponSlot(slot) ? kEmptyWeapon
                                                        : kEmptyArmour];
  // The two icons are hidden by now, and there is no piece to take their pictures from.
  if (piece == nullptr) return;
  Common::SetIconImageReward(*view.iconImg, IconOf(*piece, slot), true);
  Common::SetIconImageReward(*view.iconSelected, fmt::format("c{}", piece->classEquip), true);
}

void UpgradeTeamUI::OnClickCharacterGara() { OpenPopup(UpgradeState::Character); }

void UpgradeTeamUI::OnClickPartnerGara(int IDPartner) {
  // Stored before the popup opens, because the drone panel reads it in its SetUp, which runs
  // within OpenPopup.
  Global::Instance->PartnerIDToUse = IDPartner;
  OpenPopup(UpgradeState::Drone);
}

void UpgradeTeamUI::OnClickEquip(int index) {
  equipController->PartnerIndex = index;
  OpenPopup(UpgradeState::Equip);
}

void UpgradeTeamUI::OpenPopup(UpgradeState state) {
  UIServer::main->ShowPage(kUpgradePage);
  // Before ShowUp, which picks the panel by this state.
  upgradePopup->SetState(state);
  upgradePopup->ShowUp("", true, false);
}

void UpgradeTeamUI::OnClickBackBtn() { LoadingScene::Instance->ChangeScene(kMainScene); }

}  // namespace ember
