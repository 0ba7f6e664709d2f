// The equipment panel of one slot. It lists every owned piece of the slot's kind, and fits or
// removes one by the two-tap rule.
#pragma once

#include <vector>

#include "data/records/player_data.h"
#include "engine/core/catalog.h"
#include "engine/ui/scroll_view.h"
#include "hangar/slot_choice.h"

namespace ember {

class EquipmetnController : public Component {
 public:
  int PartnerIndex = 0;  // The slot being edited.

  Ref<Text> EquipTitleTxt;
  Ref<Text> txtEuip;    // Shown when nothing of the kind is owned,
  Ref<Object> details;  // and this otherwise.
  Ref<Text> nameTxt, levelTxt, AtkTxt, HpTxt;
  Ref<Image> avataClassImg, avataImg;
  Ref<ScrollView> list;
  Ref<Object> content;
  // One entry: a RosterEntry with a button.
  Template equipmentPrebs;
  // The equip mode's bar, hidden outside it.
  Ref<Object> fillObj;
  Ref<Image> fillBar;

  void SetUp();
  void OnButtonClickItem(int index);
  // In the equip mode a piece picked by the two taps is measured on the bar, and the slot stays
  // as it is. No control offers the mode yet.
  void OnButtonEquip();
  void OnButtonBackOrSell();

 private:
  void OnHide();
  void AddEntry(int index);
  void ShowEntryMark(int index);
  void SetInfoForEquip(const EquipData& equip);

  SlotChoice choice_;
  std::vector<Ref<RosterEntry>> lsItem;
  bool isEquip = false;
  int equipIndex = kNoEntry;  // Picked in the equip mode.
  float expProcess = 0;       // Nothing raises it yet.
  float expTotal = 0;
};

}  // namespace ember
