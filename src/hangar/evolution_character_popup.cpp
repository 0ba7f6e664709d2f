/*
 * Raises the selected ship to its next class in exchange for pieces. OnButtonEvolution checks the
 * class and the pieces and starts the animation, OnComplete reveals the result, and OnButtonOk
 * makes the change. Until then nothing is spent or stored. evolving_ is set for that whole stretch
 * and lets each evolution be applied once.
 */
#include "hangar/evolution_character_popup.h"

#include <fmt/format.h>

#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/saves/quest_counters.h"
#include "data/shared/common.h"
#include "data/state/notifications.h"
#include "economy/notices.h"
#include "hangar/fleet.h"
#include "hangar/upgrade_character.h"
#include "screens/pages/page_names.h"
#include "screens/pages/ui_server.h"

namespace ember {
namespace {

PlayerData& Player() { return DataController::Instance->Player; }

// The ship at its present level but in the class asked for, so a class can be previewed without
// touching the player's data.
BaseCharacterData InClass(int ship, CharacterClass shipClass) {
  return Common::CharacterData(ship, Player().PlayerAircraftLevels[ship], shipClass);
}

TrackEntry& PlayAnim(Skeleton& view, std::string_view anim, bool loop) {
  TrackEntry& entry = view.Play(anim, loop);
  // No blending from the animation before, so the new one starts at its own first pose.
  entry.mixDuration = 0;
  return entry;
}

}  // namespace

void EvolutionItem::SetUp(int ship, CharacterClass shipClass) {
  const BaseCharacterData record = InClass(ship, shipClass);
  name->text = ShipName(ship);
  className->text = record.Class;
  atkTxt->text = std::to_string(record.Atk_Base);
  atkUpTxt->text = std::to_string(record.Atk_Lvlup);
  hpTxt->text = std::to_string(record.HP_Base);
  hpUpTxt->text = std::to_string(record.HP_Lvlup);
  maxLevel->text = std::to_string(LevelCap(shipClass));
  Common::SetIconImageReward(*avata, record.Name, false);
  // Stops at the shorter list: four icons and three skills fill three icons.
  for (size_t skill = 0; skill < std::min(lsSkill.size(), record.Skill.size()); ++skill) {
    Common::SetIconImageReward(*lsSkill[skill], fmt::format("skill{}", record.Skill[skill]), false);
  }
}

void UpgradeShipUI::ShowCharging() {
  PlaySound(&UISfxController::Sfx_OpenBox);
  charging->SetActive(true);
  halo->SetActive(false);
  fanfare->SetActive(false);
}

void UpgradeShipUI::ShowRevealed(const BaseCharacterData& before, const BaseCharacterData& after) {
  PlaySound(&UISfxController::Sfx_Success);
  classTxt->text = "CLASS " + after.Class;
  // The sign is always printed, so a rise from 120 to 150 reads "+30".
  gainTxt->text = fmt::format("ATK {:+}     HP {:+}", after.Atk_Base - before.Atk_Base,
                              after.HP_Base - before.HP_Base);
  charging->SetActive(false);
  halo->SetActive(true);
  fanfare->SetActive(true);
  btnOK->object->SetActive(true);
}

void EvolutionCharacterPopup::Start() {
  kHide.Observe(*this, &EvolutionCharacterPopup::Hide);
  // The upgrade page's button is bound to the same method in OnComplete. Should both call it,
  // evolving_ lets one through.
  kOnButtonOk.Observe(*this, &EvolutionCharacterPopup::OnButtonOk);
}

void EvolutionCharacterPopup::ShowUp(const std::string& content, bool isYesNo, bool isStatus) {
  SimplePopup::ShowUp(content, isYesNo, isStatus);
  SetUp();
}

void EvolutionCharacterPopup::Hide() {
  SimplePopup::Hide();
  // The skins on the upgrade screen may be out of date after an evolution, so they are refreshed
  // on closing.
  upgrade->RefreshSkins();
}

void EvolutionCharacterPopup::SetUp() {
  const CharacterClass present = Player().PlayerClass[ShipSelected];
  const int pieces = Player().AirPlanePiece[ShipSelected];
  const int needed = PiecesToEvolve(present);
  Common::SetIconImageReward(*pieceImg, fmt::format("a{}", ShipSelected + 1), false);
  pieceTxt->text = std::to_string(pieces);
  // A need of zero or less means there is no further step: the text says MAX and the bar is full,
  // which also avoids dividing by zero. Otherwise 15 pieces of 60 fill a quarter.
  pieceMaxTxt->text = needed > 0 ? std::to_string(needed) : "MAX";
  pieceBar->fillAmount = needed > 0 ? Clamp01(static_cast<float>(pieces) / needed) : 1;

  affterEvo->SetUp(ShipSelected, NextClass(present));
  currentEvo->SetUp(ShipSelected, present);
}

void EvolutionCharacterPopup::OnButtonEvolution() {
  const CharacterClass present = Player().PlayerClass[ShipSelected];
  // Asked before the pieces, so a ship of the top class hears that and not that it lacks pieces.
  if (present == CharacterClass::A) return ShowNotice("Your plane are max!");
  if (Player().AirPlanePiece[ShipSelected] < PiecesToEvolve(present)) {
    return ShowNotice("You don't have enough airplane pieces");
  }

  // Set before the animation starts, because OnComplete and OnButtonOk do nothing without it.
  evolving_ = true;
  UIServer::main->ShowCurrentPage(kUpgradeShipPage);
  upgradeShip->ShowUp("", false, false);
  upgradeShip->ShowCharging();
  ShowOnly(lsAvataChar, ShipSelected);
  Skeleton& view = *lsAvataChar[ShipSelected];
  // The animation starts from the old look; OnComplete puts on the new one.
  DressShip(view, ShipSelected, present);
  PlayAnim(view, "tien hoa", false).onComplete.Add(*this, &EvolutionCharacterPopup::OnComplete);
}

void EvolutionCharacterPopup::OnComplete(const TrackEntry&) {
  // The back key has cut the show short.
  if (!evolving_) return;
  // Worked out for display alone; the stored class changes in OnButtonOk.
  const CharacterClass next = NextClass(Player().PlayerClass[ShipSelected]);
  Skeleton& view = *lsAvataChar[ShipSelected];
  DressShip(view, ShipSelected, next);
  PlayAnim(view, "idle", true);
  upgradeShip->ShowRevealed(ShipRecord(ShipSelected), InClass(ShipSelected, next));
  upgradeShip->SetOnButtonOK(*this, &EvolutionCharacterPopup::OnButtonOk);
}

void EvolutionCharacterPopup::OnButtonOk() {
  // Reads and clears the flag in one step, so a second call cannot charge the pieces twice.
  if (!std::exchange(evolving_, false)) return;
  CharacterClass& shipClass = Player().PlayerClass[ShipSelected];
  // shipClass refers to the stored class, so the cost is taken before it changes. The other way
  // round, the price of the following step would be charged.
  Player().AirPlanePiece[ShipSelected] -= PiecesToEvolve(shipClass);
  shipClass = NextClass(shipClass);
  QuestCounters::CheckAchievement(QuestEvent::ShipEvolved, 1);
  DataController::Instance->SaveLocal();

  // Runs after the change, so the popup shows the new class, the pieces left and the next need.
  SetUp();
  upgradeShip->Hide();
  upgrade->RefreshSkins();
  upgrade->OnClickSelectedShip(ShipSelected);
}

}  // namespace ember
