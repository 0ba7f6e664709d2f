#include "hangar/upgrade_character.h"

#include <fmt/format.h>

#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "hangar/evolution_character_popup.h"
#include "hangar/fleet.h"

namespace ember {
namespace {

constexpr float kBestVolleysPerSecond = 8;

PlayerData& Player() { return DataController::Instance->Player; }
bool IsOwned(int ship) { return ShipLevel(ship) > 0; }

bool IsEarned(int ship) {
  return DataController::Instance->Data.TotalStar >= UpgradeCharacter::lsStarToUnlock[ship];
}

}  // namespace

void UpgradeCharacter::Awake() {
  ShipSelected = Global::Instance->ShipSelected;
  Player().currentAircraft = ShipRecord(ShipSelected - 1);
  DataController::Instance->SaveLocal();
}

void UpgradeCharacter::RefreshSkins() {
  for (int ship = 0; ship < kShipCount; ++ship) {
    DressShip(*lsAvataChar[ship], ship, Player().PlayerClass[ship]);
  }
}

void UpgradeCharacter::SetUp() {
  ShipSelected = Global::Instance->ShipSelected;
  choice_.indexOfClick = ShipSelected - 1;
  OnClickSelectedShip(choice_.indexOfClick);
}

void UpgradeCharacter::OnClickSelectedShip(int IDShip) {
  PlaySound(&UISfxController::Sfx_Button);
  CountTap(IDShip);
  UnlockIfEarned(IDShip);

  CheckSpriteCharacter(IDShip);
  SetDataForCharacter(IDShip);
  CheckShipSelected();
  ShowEvolution(IDShip);
  ShowOffer(IDShip);
}

void UpgradeCharacter::CountTap(int ship) {
  if (!choice_.Tap(ship, IsOwned(ship))) return;
  ShipSelected = ship + 1;
  EvolutionPopup->ShipSelected = ship;
}

void UpgradeCharacter::UnlockIfEarned(int ship) {
  if (IsOwned(ship) || !IsEarned(ship)) return;
  ShipLevel(ship) = 1;
  DataController::Instance->SaveLocal();
  onImproved();
}

void UpgradeCharacter::SetDataForCharacter(int numList) {
  const BaseCharacterData ship = ShipRecord(numList);
  const int level = ShipLevel(numList);
  CheckLevelMaxOfClass(Player().PlayerClass[numList]);

  NameCharacter->text = ShipName(numList);
  ClassCharacter->text = ship.Class;
  LevelCharacter->text = std::to_string(level);
  AtkCharacter->text = std::to_string(ship.Atk_Base);
  AtkUpCharacter->text = fmt::format("(+{})", ship.Atk_Lvlup);
  HPCharacter->text = std::to_string(ship.HP_Base);
  HPUpCharacter->text = fmt::format("(+{})", ship.HP_Lvlup);
  AspCharacter->text = FloatText(std::trunc(1 / ship.FireRate));

  const Strength best = BestShipStrength();
  ShowStat(*atkBar, ship.Atk_Base, best.attack);
  ShowStat(*hpBar, ship.HP_Base, best.hitPoints);
  ShowStat(*aspBar, 1 / ship.FireRate, kBestVolleysPerSecond);

  goldPriceTxt->text = std::to_string(PriceOfLevel(level, ShipCurrency::Gold));
  gemPriceTxt->text = std::to_string(PriceOfLevel(level, ShipCurrency::Gems));
  btnUpgradeGold->object->SetActive(numList == choice_.indexOfClick);
  btnUpgradeGem->object->SetActive(numList == choice_.indexOfClick);
}

void UpgradeCharacter::CheckLevelMaxOfClass(CharacterClass shipClass) {
  LevelMax = LevelCap(shipClass);
  LevelMaxCharacter->text = std::to_string(LevelMax);
}

void UpgradeCharacter::CheckShipSelected() {
  for (int ship = 0; ship < kShipCount; ++ship) {
    RosterEntry& entry = *lsShipitem[ship];
    const bool available = IsOwned(ship) || IsEarned(ship);
    Common::SetIconImageReward(*entry.iconImg, ShipRecord(ship).Name, false);
    entry.iconImg->color = available ? kWhite : kLockedShade;
    ShowMark(entry, choice_.MarkOf(ship, available),
             IsOwned(ship) ? fmt::format("Lv {}", ShipLevel(ship))
             : available   ? "New!"
                           : fmt::format("{} stars", lsStarToUnlock[ship]));
  }
}

void UpgradeCharacter::ShowEvolution(int ship) {
  const int pieces = Player().AirPlanePiece[ship];
  const int needed = PiecesToEvolve(Player().PlayerClass[ship]);
  Common::SetIconImageReward(*AirPiece, fmt::format("a{}", ship + 1), false);
  pieceBar->fillAmount = needed > 0 ? Clamp01(static_cast<float>(pieces) / needed) : 0;
  airPlanePieceTxt->text =
      needed > 0 ? fmt::format("{}/{}", pieces, needed) : std::to_string(pieces);

  evolveBadge->SetActive(IsOwned(ship) && needed > 0 && pieces >= needed);
  SetGrey(*uiEvolveBtn->avatar, !CanEvolveShown());
  // The ship in use, too, wants its second tap before it can evolve.
  if (ship == choice_.indexOfClick && !CanEvolveShown()) {
    lsShipitem[ship]->tapHint->SetActive(true);
    airPlanePieceTxt->text += " - tap the ship";
  }
}

bool UpgradeCharacter::CanEvolveShown() const {
  return EvolutionPopup->WorksOn(choice_.indexOfBtn);
}

void UpgradeCharacter::ShowOffer(int ship) {
  const bool owned = IsOwned(ship);
  const ShipOffer offer = OfferFor({.owned = owned,
                                    .chosen = ship == choice_.indexOfClick,
                                    .belowCap = ShipLevel(ship) < LevelMax,
                                    .lastClass = Player().PlayerClass[ship] == CharacterClass::A});
  infoPanel->SetActive(owned);
  txtDesStar->object->SetActive(!owned);
  txtDesStar->text =
      owned ? "" : fmt::format("You need {} star to open this ship", lsStarToUnlock[ship]);
  buyPriceTxt->text = std::to_string(lsCoinToUnlock[ship]);
  btnPanel1->SetActive(offer.upgrades);
  btnPanel2->SetActive(offer.purchase);
  ShowHint(ship, offer);
}

void UpgradeCharacter::ShowHint(int ship, const ShipOffer& offer) {
  hintTxt->object->SetActive(offer.hinted);
  switch (offer.hint) {
    case ShipHint::TapAgain:
      hintTxt->text = fmt::format("Tap {} again to fly it", ShipName(ship));
      break;
    case ShipHint::Evolve:
      hintTxt->text = "Evolve to raise the level cap";
      break;
    case ShipHint::FullyUpgraded:
      hintTxt->text = "Fully upgraded";
      break;
  }
}

}  // namespace ember
