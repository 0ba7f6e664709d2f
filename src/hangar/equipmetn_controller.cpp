/*
 * Lists the owned pieces for the slot in PartnerIndex, which must be set before SetUp. An entry's
 * place in lsItem is also the piece's index in OwnedFor and the value kept in EquipUsed, so the
 * three must stay in step. Taps go through choice_, which decides when a piece is taken; the
 * result goes to the player's data, or to equipIndex in the equip mode.
 */
#include "hangar/equipmetn_controller.h"

#include <fmt/format.h>

#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "engine/core/world.h"
#include "engine/ui/layout.h"
#include "hangar/fleet.h"
#include "screens/controls/ui_button_simple.h"

namespace ember {
namespace {

// The other slot of the same kind.
constexpr int TwinOf(int slot) { return slot ^ 1; }

// What a piece needs in the equip mode: nothing for the first class or the first level.
float ExperienceToFill(const EquipData& piece) {
  // A piece of class 3 at level 5 needs 2 * 84 * 4 = 672.
  constexpr float kPerClassAndLevel = 70 * 1.2f;
  return static_cast<float>(piece.classEquip - 1) * kPerClassAndLevel *
         static_cast<float>(piece.level - 1);
}

void ShowPiece(Image& frame, Image& icon, const EquipData& piece, int slot) {
  Common::SetIconImageReward(frame, fmt::format("Class_{}", piece.classEquip), false);
  Common::SetIconImageReward(icon, IconOf(piece, slot), false);
}

}  // namespace

void EquipmetnController::SetUp() {
  const auto& fitted = DataController::Instance->Player.EquipUsed;
  // Slots pair up as 0 with 1 and 2 with 3, so slot 2 has slot 3 for its partner. The whole choice
  // is replaced, and a tap left over from an earlier slot is forgotten.
  choice_ = {.indexOfClick = fitted[PartnerIndex], .indexOfPartner = fitted[TwinOf(PartnerIndex)]};
  const LanguageKey& language = Global::Instance->currentLanguage;
  EquipTitleTxt->text = IsWeaponSlot(PartnerIndex) ? language.weapon_title : language.armor_title;

  // Entries of the slot shown before must go first, or the new ones would be added behind them and
  // the indices would no longer match.
  OnHide();
  const std::vector<EquipData>& owned = OwnedFor(PartnerIndex);
  for (int index = 0; index < std::ssize(owned); ++index) AddEntry(index);
  txtEuip->object->SetActive(owned.empty());
  details->SetActive(!owned.empty());
  if (owned.empty()) return;

  // An empty slot holds a negative index; the first piece is shown then.
  const int shown = std::max(choice_.indexOfClick, 0);
  SetInfoForEquip(owned[shown]);
  // ScrollTo reads the entry's position, so the entries must be laid out before it.
  content->Get<Layout>()->Arrange();
  list->ScrollTo(*lsItem[shown]->object);
}

void EquipmetnController::OnHide() {
  content->DestroyChildren();
  lsItem.clear();
}

void EquipmetnController::AddEntry(int index) {
  Object& entry = World::Get().Instantiate(equipmentPrebs, content);
  entry.name = fmt::format("Piece {}", index + 1);
  entry.Get<UIButtonSimple>()->onPress.Add(*this, [this, index] { OnButtonClickItem(index); });

  // Added before ShowEntryMark, which looks the entry up by its index. This holds because SetUp
  // adds entries in order from 0.
  RosterEntry& item = *lsItem.emplace_back(entry.Get<RosterEntry>());
  ShowPiece(*item.background, *item.iconImg, OwnedFor(PartnerIndex)[index], PartnerIndex);
  ShowEntryMark(index);
}

void EquipmetnController::OnButtonClickItem(int index) {
  // The piece sits in the partner slot, and one piece cannot fill both.
  if (index == choice_.indexOfPartner) return;
  PlaySound(&UISfxController::Sfx_Button);
  // Tap changes the choice, so the entries it named before are kept for the repainting below.
  const SlotChoice before = choice_;
  if (choice_.Tap(index)) {
    if (isEquip) {
      equipIndex = choice_.indexOfClick;
    } else {
      DataController::Instance->Player.EquipUsed[PartnerIndex] = choice_.indexOfClick;
      DataController::Instance->SaveLocal();
    }
  }
  // Shown for a tap that changes nothing in the slot too, so a piece can be read before it is
  // fitted.
  SetInfoForEquip(OwnedFor(PartnerIndex)[index]);
  // The entries named by the old choice and the tapped one are repainted. kNoEntry is left out, as
  // it is no index into lsItem.
  for (const int touched : {before.indexOfBtn, before.indexOfClick, index}) {
    if (touched != kNoEntry) ShowEntryMark(touched);
  }
}

void EquipmetnController::OnButtonEquip() {
  if (isEquip) return;
  isEquip = true;
  fillObj->SetActive(true);
  const std::vector<EquipData>& owned = OwnedFor(PartnerIndex);
  // equipIndex starts as kNoEntry, and the check also stops an index beyond the end of this slot's
  // list.
  const bool picked = equipIndex >= 0 && equipIndex < std::ssize(owned);
  expTotal = picked ? ExperienceToFill(owned[equipIndex]) : 0;
  // With nothing picked, or nothing to gain, the bar stays empty.
  fillBar->fillAmount = expTotal > 0 ? Clamp01(expProcess / expTotal) : 0;
}

void EquipmetnController::OnButtonBackOrSell() {
  if (!isEquip) return;
  isEquip = false;
  fillObj->SetActive(false);
  // Back to the piece that is in the slot.
  choice_.indexOfClick = DataController::Instance->Player.EquipUsed[PartnerIndex];
  // Several taps in the mode may have moved the choice, so each entry is marked afresh.
  for (int index = 0; index < std::ssize(lsItem); ++index) ShowEntryMark(index);
}

void EquipmetnController::ShowEntryMark(int index) {
  const Strength strength = StrengthOf(OwnedFor(PartnerIndex)[index], PartnerIndex);
  // Weapons are compared by attack and armor by hit points, so an entry shows just the one that
  // fits its slot.
  ShowMark(*lsItem[index], choice_.MarkOf(index),
           IsWeaponSlot(PartnerIndex) ? "ATK " + FloatText(strength.attack)
                                      : fmt::format("HP {}", strength.hitPoints));
}

void EquipmetnController::SetInfoForEquip(const EquipData& equip) {
  const Strength strength = StrengthOf(equip, PartnerIndex);
  // A weapon with id 4 is looked up as "weapon_4".
  nameTxt->text = Global::Instance->currentLanguage.Text(
      fmt::format("{}_{}", IsWeaponSlot(PartnerIndex) ? "weapon" : "armor", equip.id));
  levelTxt->text = std::to_string(equip.level);
  AtkTxt->text = FloatText(strength.attack);
  HpTxt->text = std::to_string(strength.hitPoints);
  ShowPiece(*avataClassImg, *avataImg, equip, PartnerIndex);
}

}  // namespace ember
