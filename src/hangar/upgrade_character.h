// The ship panel. One tap shows a ship and a second chooses it (the rule is ShipChoice). Here ships
// are unlocked, bought, raised in level and taken on a trial flight; the choice is committed when
// the popup closes. What the panel shows is in upgrade_character.cpp, what its controls change in
// ship_orders.cpp.
#pragma once

#include <array>

#include "data/records/character_data.h"
#include "engine/motion/skeleton.h"
#include "hangar/ship_rules.h"
#include "screens/controls/ui_button_simple.h"

namespace ember {

class EvolutionCharacterPopup;

class UpgradeCharacter : public Component {
 public:
  // By ship: the stars that unlock it for free, and its price in gems.
  static constexpr std::array<int, kShipCount> lsStarToUnlock = {0, 10, 20, 30, 40, 50};
  static constexpr std::array<int, kShipCount> lsCoinToUnlock = {0, 100, 200, 300, 400, 500};

  std::array<Ref<RosterEntry>, kShipCount> lsShipitem;
  std::array<Ref<Skeleton>, kShipCount> lsAvataChar;
  Ref<Text> NameCharacter, ClassCharacter, LevelCharacter, LevelMaxCharacter;
  Ref<Text> AtkCharacter, AtkUpCharacter, HPCharacter, HPUpCharacter, AspCharacter;
  Ref<Image> atkBar, hpBar, aspBar;
  Ref<Object> infoPanel;  // The details, or else
  Ref<Text> txtDesStar;   // what unlocks the ship.
  Ref<Object> btnPanel1;  // The upgrade controls, or else
  Ref<Object> btnPanel2;  // the purchase control, or else
  Ref<Text> hintTxt;      // why there is neither.
  Ref<UIButtonSimple> btnUpgradeGold, btnUpgradeGem;
  Ref<Text> goldPriceTxt, gemPriceTxt, buyPriceTxt;
  Ref<UIButtonSimple> uiEvolveBtn;
  Ref<Object> evolveBadge;  // There are pieces enough.
  Ref<Image> AirPiece, pieceBar;
  Ref<Text> airPlanePieceTxt;
  Ref<EvolutionCharacterPopup> EvolutionPopup;

  // A ship was bought or gained a level.
  Event<> onImproved;

  void Awake() override;
  void Start() override { RefreshSkins(); }

  void SetUp();
  void RefreshSkins();
  void OnClickSelectedShip(int IDShip);
  // A tap on the large picture counts as one on its entry.
  void OnClickShownShip() { OnClickSelectedShip(choice_.indexOfBtn); }
  void OnClickUpgrade(ShipCurrency payment);
  void OnClickButtonBuy();
  void OnButtonYes();
  void OnButtonTry();
  void OnClickEvolution();
  // Commits the chosen ship.
  void OnClickSelectBtn();

 private:
  void CountTap(int ship);
  void UnlockIfEarned(int ship);
  void SetDataForCharacter(int numList);
  void CheckLevelMaxOfClass(CharacterClass shipClass);
  void CheckSpriteCharacter(int ship) { ShowOnly(lsAvataChar, ship); }
  void CheckShipSelected();
  void ShowEvolution(int ship);
  void ShowOffer(int ship);
  void ShowHint(int ship, const ShipOffer& offer);
  bool CanEvolveShown() const;

  ShipChoice choice_;
  int ShipSelected = 1;  // The number of the chosen ship.
  int LevelMax = 0;      // Of the ship shown.
};

}  // namespace ember
