// Evolution trades a ship's pieces for its next class. The popup compares the two classes; once it
// is confirmed the ship transforms on the page "UpgradeShip", and leaving that page applies it.
#pragma once

#include <array>

#include "data/records/character_data.h"
#include "engine/motion/skeleton.h"
#include "screens/dialogs/simple_popup.h"

namespace ember {

class UpgradeCharacter;

// The card of one class.
class EvolutionItem : public Component {
 public:
  Ref<Text> name, className, atkTxt, atkUpTxt, hpTxt, hpUpTxt, maxLevel;
  Ref<Image> avata;
  std::array<Ref<Image>, 3> lsSkill;

  // At the ship's present level.
  void SetUp(int ship, CharacterClass shipClass);
};

// The dialog of the transformation.
class UpgradeShipUI : public SimplePopup {
 public:
  // The effects before the ship changes; and after, behind it and in front of it.
  Ref<Object> charging, halo, fanfare;
  Ref<Text> classTxt, gainTxt;

  void ShowCharging();
  void ShowRevealed(const BaseCharacterData& before, const BaseCharacterData& after);
};

class EvolutionCharacterPopup : public SimplePopup {
 public:
  // The ship that the popup works on, an index: the last one chosen in the ship panel, the first
  // until then.
  int ShipSelected = 0;

  Ref<EvolutionItem> currentEvo, affterEvo;
  Ref<Text> pieceTxt, pieceMaxTxt;
  Ref<Image> pieceImg, pieceBar;
  Ref<UpgradeCharacter> upgrade;
  Ref<UpgradeShipUI> upgradeShip;
  std::array<Ref<Skeleton>, kShipCount> lsAvataChar;  // In that dialog.

  // The ship panel's evolve control works only while it shows the popup's ship, so that what
  // evolves is what the player sees.
  bool WorksOn(int ship) const { return ship == ShipSelected; }

  void Start() override;
  void ShowUp(const std::string& content, bool isYesNo, bool isStatus) override;
  void Hide() override;

  void OnButtonEvolution();
  // Applies the confirmed evolution, once.
  void OnButtonOk();

 private:
  void SetUp();
  void OnComplete(const TrackEntry& entry);

  bool evolving_ = false;  // Confirmed, and not yet applied.
};

}  // namespace ember
