/*
 * Runs the ship panel: a tap updates the choice, may unlock the ship, and then redraws every part
 * for the ship shown. The highlighted ship and the chosen one are tracked apart, since a player
 * may look at one while another stays chosen. Level upgrades act on the chosen ship, purchases and
 * trial flights on the highlighted one. Indices count from 0, but ShipSelected here and in Global
 * counts from 1. Changes to the record are saved as they are made, while the choice reaches Global
 * and the record only through OnClickSelectBtn.
 */
#include "hangar/upgrade_character.h"

#include <fmt/format.h>

#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "data/state/notifications.h"
#include "economy/notices.h"
#include "economy/quest_counters.h"
#include "engine/core/world.h"
#include "hangar/evolution_character_popup.h"
#include "hangar/fleet.h"
#include "hangar/upgrade_tally.h"
#include "screens/boot/loading_scene.h"
#include "screens/dialogs/reward_popup.h"
#include "screens/pages/ui_server.h"

namespace ember {
namespace {

constexpr int kGoldPerLevel = 1000;
constexpr int kGemsPerLevel = 10;
// The rate that fills the bar; anything faster shows as full too.
constexpr float kBestVolleysPerSecond = 8;

constexpr UpgradeTally plane_upgrade_count{setting::kPlaneUpgradeCount, kShipCount,
                                           "update_char_ev", "ship"};

PlayerData& Player() { return DataController::Instance->Player; }
// A reference into the record, so assigning to it unlocks or raises the ship. Level 0 means not
// owned.
int& LevelOf(int ship) { return Player().PlayerAircraftLevels[ship]; }
bool IsOwned(int ship) { return LevelOf(ship) > 0; }

bool IsEarned(int ship) {
  return DataController::Instance->Data.TotalStar >= UpgradeCharacter::lsStarToUnlock[ship];
}

int PriceOfLevel(int level, PayWith payment) {
  int price = 0;
  // Widened before multiplying, so that the clamp sees the true product. Level 12 costs 12000 gold
  // or 120 gems.
  AddClamped(price,
             std::int64_t{level} * (payment == PayWith::Gems ? kGemsPerLevel : kGoldPerLevel));
  return price;
}

}  // namespace

void UpgradeCharacter::Awake() {
  ShipSelected = Global::Instance->ShipSelected;
  // Rebuilt from the record, so the aircraft matches the ship's present level and class.
  Player().currentAircraft = ShipRecord(ShipSelected - 1);
  DataController::Instance->SaveLocal();
}

// Skins depend on the class, so this has to run again after a ship evolves.
void UpgradeCharacter::RefreshSkins() {
  for (int ship = 0; ship < kShipCount; ++ship) {
    DressShip(*lsAvataChar[ship], ship, Player().PlayerClass[ship]);
  }
}

void UpgradeCharacter::SetUp() {
  ShipSelected = Global::Instance->ShipSelected;
  // Set before the simulated tap below, so that the ship in use is already marked as chosen when
  // the entries are drawn. That tap counts like a real one.
  indexOfClick = ShipSelected - 1;
  OnClickSelectedShip(indexOfClick);
}

void UpgradeCharacter::OnClickSelectedShip(int IDShip) {
  PlaySound(&UISfxController::Sfx_Button);
  // The order matters. The tap may change the choice that the marks read, and the unlock sets the
  // level that everything below shows. SetDataForCharacter sets the LevelMax that ShowOffer
  // compares with, and ShowEvolution adds to the hint that CheckShipSelected has just reset.
  CountTap(IDShip);
  UnlockIfEarned(IDShip);

  CheckSpriteCharacter(IDShip);
  SetDataForCharacter(IDShip);
  CheckShipSelected(IDShip);
  ShowEvolution(IDShip);
  ShowOffer(IDShip);
}

// The second tap in a row on an owned ship chooses it; later ones only count. A ship earned by
// stars is still unowned when its first tap is counted and is unlocked right after, so its second
// tap can choose it.
void UpgradeCharacter::CountTap(int ship) {
  if (ship != indexOfBtn) {
    indexOfBtn = ship;
    dem = 1;
  } else if (++dem == 2 && IsOwned(ship)) {
    ShipSelected = ship + 1;
    // The evolution popup follows the choice, which is what lets CanEvolveShown pass for this
    // ship.
    indexOfClick = EvolutionPopup->ShipSelected = ship;
  }
}

void UpgradeCharacter::UnlockIfEarned(int ship) {
  if (IsOwned(ship) || !IsEarned(ship)) return;
  // Level 1 is what makes the ship owned, so a later tap returns above and the unlock happens
  // once.
  LevelOf(ship) = 1;
  DataController::Instance->SaveLocal();
  onImproved();
}

void UpgradeCharacter::SetDataForCharacter(int numList) {
  const BaseCharacterData ship = ShipRecord(numList);
  const int level = LevelOf(numList);
  // Also sets LevelMax, which ShowOffer and OnClickUpgrade rely on.
  CheckLevelMaxOfClass(Player().PlayerClass[numList]);

  NameCharacter->text = ShipName(numList);
  ClassCharacter->text = ship.Class;
  LevelCharacter->text = std::to_string(level);
  AtkCharacter->text = std::to_string(ship.Atk_Base);
  AtkUpCharacter->text = fmt::format("(+{})", ship.Atk_Lvlup);
  HPCharacter->text = std::to_string(ship.HP_Base);
  HPUpCharacter->text = fmt::format("(+{})", ship.HP_Lvlup);
  // FireRate is the time between volleys: 0.3 gives 3.33 a second, shown as 3. The bar below uses
  // the untruncated value.
  AspCharacter->text = FloatText(std::trunc(1 / ship.FireRate));

  const Strength best = BestShipStrength();
  ShowStat(*atkBar, ship.Atk_Base, best.attack);
  ShowStat(*hpBar, ship.HP_Base, best.hitPoints);
  ShowStat(*aspBar, 1 / ship.FireRate, kBestVolleysPerSecond);

  goldPriceTxt->text = std::to_string(PriceOfLevel(level, PayWith::Earnings));
  gemPriceTxt->text = std::to_string(PriceOfLevel(level, PayWith::Gems));
  // OnClickUpgrade pays for the chosen ship, so its controls are hidden while another is shown.
  btnUpgradeGold->object->SetActive(numList == indexOfClick);
  btnUpgradeGem->object->SetActive(numList == indexOfClick);
}

void UpgradeCharacter::CheckLevelMaxOfClass(CharacterClass shipClass) {
  LevelMax = LevelCap(shipClass);
  LevelMaxCharacter->text = std::to_string(LevelMax);
}

void UpgradeCharacter::CheckShipSelected(int index) {
  for (int ship = 0; ship < kShipCount; ++ship) {
    RosterEntry& entry = *lsShipitem[ship];
    // An earned ship looks available, with the caption "New!", before the tap that unlocks it.
    const bool available = IsOwned(ship) || IsEarned(ship);
    Common::SetIconImageReward(*entry.iconImg, ShipRecord(ship).Name, false);
    entry.iconImg->color = available ? kWhite : kLockedShade;

    Mark mark = Mark::None;
    if (ship == index) mark = available ? Mark::Offered : Mark::Shown;
    // Comes last, so the chosen ship keeps its mark even while it is the one shown.
    if (ship == indexOfClick) mark = Mark::Chosen;
    ShowMark(entry, mark,
             IsOwned(ship) ? fmt::format("Lv {}", LevelOf(ship))
             : available   ? "New!"
                           : fmt::format("{} stars", lsStarToUnlock[ship]));
  }
}

void UpgradeCharacter::ShowEvolution(int ship) {
  const int pieces = Player().AirPlanePiece[ship];
  const int needed = PiecesToEvolve(Player().PlayerClass[ship]);
  Common::SetIconImageReward(*AirPiece, fmt::format("a{}", ship + 1), false);
  // 30 pieces of 40 fill 0.75, and a surplus stays at full. The last class needs 0, which must not
  // be divided by.
  pieceBar->fillAmount = needed > 0 ? Clamp01(static_cast<float>(pieces) / needed) : 0;
  airPlanePieceTxt->text =
      needed > 0 ? fmt::format("{}/{}", pieces, needed) : std::to_string(pieces);

  // Pieces can be held for a ship that is not owned, so ownership is tested as well.
  evolveBadge->SetActive(IsOwned(ship) && needed > 0 && pieces >= needed);
  SetGrey(*uiEvolveBtn->avatar, !CanEvolveShown());
  // The ship in use, too, wants its second tap before it can evolve.
  if (ship == indexOfClick && !CanEvolveShown()) {
    // ShowMark turned this hint off for the chosen mark, so it is turned on again here.
    lsShipitem[ship]->tapHint->SetActive(true);
    airPlanePieceTxt->text += " - tap the ship";
  }
}

void UpgradeCharacter::ShowOffer(int ship) {
  const bool owned = IsOwned(ship);
  infoPanel->SetActive(owned);
  txtDesStar->object->SetActive(!owned);
  txtDesStar->text =
      owned ? "" : fmt::format("You need {} star to open this ship", lsStarToUnlock[ship]);
  buyPriceTxt->text = std::to_string(lsCoinToUnlock[ship]);
  // At the cap the upgrade controls give way to the hint.
  btnPanel1->SetActive(owned && LevelOf(ship) < LevelMax);
  btnPanel2->SetActive(!owned);
  // Must follow the line that sets btnPanel1, because the hint reads whether that panel is up.
  ShowHint(ship);
}

void UpgradeCharacter::ShowHint(int ship) {
  const bool chosen = ship == indexOfClick;
  // An owned ship has a hint unless it is chosen and can still rise.
  hintTxt->object->SetActive(IsOwned(ship) && !(chosen && btnPanel1->ActiveSelf()));
  if (!chosen) {
    hintTxt->text = fmt::format("Tap {} again to fly it", ShipName(ship));
  } else if (Player().PlayerClass[ship] == CharacterClass::A) {
    hintTxt->text = "Fully upgraded";
  } else {
    hintTxt->text = "Evolve to raise the level cap";
  }
}

void UpgradeCharacter::OnClickUpgrade(PayWith payment) {
  PlaySound(&UISfxController::Sfx_Button);
  const int ship = ShipSelected - 1;
  const bool withGems = payment == PayWith::Gems;
  const int price = PriceOfLevel(LevelOf(ship), payment);
  // A reference, so the subtraction below reaches the record itself.
  int& purse = withGems ? Player().TotalDiamond : Player().TotalCoin;
  // Taken before the level rises, so it tells whether this tap was refused for the cap.
  const bool atCap = LevelOf(ship) >= LevelMax;

  // Money is checked first: a player short of it at the cap is told about the money.
  if (purse < price) {
    ShowRefusal(withGems ? "Your gems are not enough ! " : "Your golds are not enough ! ");
  } else if (atCap) {
    ShowRefusal("Your level is max ! ");
  } else {
    ++LevelOf(ship);
    // Level and payment both change before the save, so that neither is stored without the other.
    purse -= price;
    DataController::Instance->SaveLocal();
    QuestCounters::CheckAchievement(QuestEvent::ShipUpgraded, 1);
    plane_upgrade_count.Count(ship, ShipName(ship));
    onImproved();
  }
  kSetPlayerInfoUI.Post();
  SetDataForCharacter(ship);
  if (atCap) ShowOffer(ship);
}

void UpgradeCharacter::OnClickButtonBuy() {
  PlaySound(&UISfxController::Sfx_Button);
  RewardPopup& offer = *RewardPopup::instance;
  offer.ShowCurrentPage();
  offer.ShowUp("Do you want to buy this ship ?", true, false);
  offer.AddAvatar("", fmt::format("Character{}", indexOfBtn + 1),
                  fmt::format("{} gems", lsCoinToUnlock[indexOfBtn]));
  // Either answer commits the chosen ship. Yes stays in the panel, to show what was bought.
  offer.SetOnButtonYes(*this, [this] {
    // Commits ShipSelected, the ship chosen before, and not the one being bought.
    OnClickSelectBtn();
    RewardPopup::instance->Hide();
    OnButtonYes();
  });
  offer.SetOnButtonNo(*this, [] {
    kOnCloseButton.Post();
    RewardPopup::instance->Hide();
  });
}

void UpgradeCharacter::OnButtonYes() {
  PlaySound(&UISfxController::Sfx_Button);
  const int price = lsCoinToUnlock[indexOfBtn];
  if (Player().TotalDiamond < price) return ShowNotice("Your gems are not enough !");

  // The payment saves the record, so the ship goes into it first.
  LevelOf(indexOfBtn) = 1;
  // A negative reward takes the gems away.
  Common::Reward({.id = RewardKind::Gems, .number = -price}, false);
  // The call below counts as a tap on the same ship and brings this to 1, so the next tap chooses
  // it. Without the reset, earlier taps could have carried the count past 2, and the ship could
  // not be chosen until another was tapped.
  dem = 0;
  OnClickSelectedShip(indexOfBtn);
  onImproved();
}

void UpgradeCharacter::OnButtonTry() {
  if (World::Get().IsLoading()) return;
  PlaySound(&UISfxController::Sfx_Button);
  Global& global = *Global::Instance;
  global.Type = GameType::Try;
  global.Mode = GameMode::Easy;
  // ShipIDToTry keeps the number that was selected, while ShipSelected takes the trial ship's.
  // With ship 2 selected and index 4 shown, they become 2 and 5.
  global.ShipIDToTry = std::exchange(global.ShipSelected, indexOfBtn + 1);
  global.SetLevel(1);
  // An unowned ship is at level 0, so it flies at level 1.
  Player().currentAircraft =
      Common::CharacterData(indexOfBtn, LevelOf(indexOfBtn) + 1, Player().PlayerClass[indexOfBtn]);
  LoadingScene::Instance->ChangeScene("Game");
}

bool UpgradeCharacter::CanEvolveShown() const { return indexOfBtn == EvolutionPopup->ShipSelected; }

void UpgradeCharacter::OnClickEvolution() {
  // The grey look does not stop a tap, so the condition is tested again here.
  if (!CanEvolveShown()) return;
  PlaySound(&UISfxController::Sfx_Button);
  UIServer::main->ShowPage("EvolutionPopup");
  EvolutionPopup->ShowUp("", true, false);
}

void UpgradeCharacter::OnClickSelectBtn() {
  PlaySound(&UISfxController::Sfx_Button);
  // Global and the record must agree on the ship's number, so both are set before the save.
  Global::Instance->ShipSelected = Player().PlayerIDUsed = ShipSelected;
  Global::Instance->ShipName = ShipName(ShipSelected - 1);
  Player().currentAircraft = ShipRecord(ShipSelected - 1);
  DataController::Instance->SaveLocal();
}

}  // namespace ember
