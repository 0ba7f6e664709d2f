// The drone panel, for the slot in Global::PartnerIDToUse. It unlocks drones by stars, fits and
// releases them, and raises the fitted one's level. A `kind` is a drone's index from 0.
#pragma once

#include <array>

#include "engine/motion/skeleton.h"
#include "hangar/slot_choice.h"
#include "screens/controls/ui_button_simple.h"

namespace ember {

class UpgradePlaneUI : public Component {
 public:
  // The eighth drone is not on offer.
  static constexpr int kListedCount = 7;
  static constexpr std::array<int, kListedCount> lsStarToUnlock = {11, 22, 33, 44, 55, 66, 77};

  std::array<Ref<RosterEntry>, kListedCount> lsDrone;
  std::array<Ref<Skeleton>, kListedCount> lsDroneAvata;
  // The tabs of the two slots, and how the open one and the other look.
  std::array<Ref<Image>, 2> ButtonSelectedShip;
  const Sprite* ButtonOnClick = nullptr;
  const Sprite* ButtonUnClick = nullptr;

  Ref<Text> nameTxt, LevelTxt, classTxt, dronePieceTxt;
  Ref<Object> infoObj;  // The numbers, or else
  Ref<Text> desTxt;     // the description.
  Ref<Text> atkTitleTxt, atkTxt, aspTitleTxt, AspTxt, hpTxt;
  Ref<Image> atkBar, aspBar;
  Ref<Object> coverDes;  // Over the details of a locked drone.
  Ref<Text> txtDesStar;
  Ref<UIButtonSimple> btnGold, btnGem;  // The first pays with pieces.
  Ref<Text> piecePriceTxt, gemPriceTxt;
  Ref<Text> hintTxt;  // In place of those two.

  Event<> onImproved;

  void SetUp();
  void OnClickSelectedShip(int IDShip);
  void ShowInfoOfDrone();
  void UpgradeDroneBuuton(PayWith payment);
  // The popup closes, and takes the entries with it.
  void OnButtonSelected();

 private:
  void UnlockEarned();
  void OnClickPartnerShip(int ID);
  void InitializeShip(int IDShip);
  void SetUpDroneInfo(int IDShip);
  void ShowStats(int kind);
  void ShowPrices(int kind);
  void CheckShipSelected();
  void WriteSlot();

  SlotChoice choice_;
  int PartnerSelected = 0;
  bool isShowInfo = false;  // The description is up.
};

}  // namespace ember
