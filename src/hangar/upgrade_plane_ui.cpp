/*
 * Runs the choice of a drone for one slot and the raising of its level. SetUp has to come first:
 * it loads the drones of both slots into choice_, grants what the stars have earned and draws the
 * opening drone. After that a tap passes through choice_, is saved by WriteSlot if it changes the
 * fit, and redraws through InitializeShip, while an upgrade pays from the saved purse and redraws
 * through SetUpDroneInfo. Saved slots count drones from 1, but choice_ and the tables count from
 * 0.
 */
#include "hangar/upgrade_plane_ui.h"

#include <fmt/format.h>

#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/saves/quest_counters.h"
#include "data/state/global.h"
#include "data/state/notifications.h"
#include "data/tables/level_data_controller.h"
#include "hangar/upgrade_tally.h"

namespace ember {
namespace {

constexpr int kTopLevel = 30;
constexpr int kPiecesPerLevel = 10;
// A floor for the interval, which would otherwise reach zero or less after enough levels. The
// speed bar is measured against it too.
constexpr float kShortestInterval = 0.1f;

// The titles of a drone's two lines of numbers.
struct StatTitles {
  bool attackTitled = true;
  std::string_view attack = "ATK : ";
  std::string_view interval = "ASP : ";
};

// By kind. The Ray's attack goes untitled, and the Mender's two lines speak of repairs.
constexpr std::array<StatTitles, UpgradePlaneUI::kListedCount> kStatTitles = {{
    {},                                                       // Gatling
    {},                                                       // Scatter
    {},                                                       // Marksman
    {},                                                       // Tesla
    {.attackTitled = false},                                  // Ray
    {},                                                       // Crescent
    {.attack = "HP Regen : ", .interval = "Regen Speed : "},  // Mender
}};

constexpr UpgradeTally drone_upgrade_count{setting::kDroneUpgradeCount, kDroneCount,
                                           "update_ally_ev", "ally"};

PlayerData& Player() { return DataController::Instance->Player; }
int& LevelOf(int kind) { return Player().ListDrone[kind]; }

// Looks at the stars alone. Whether a drone is owned is a separate matter, told by a level above
// 0, and UnlockEarned turns the first into the second.
bool IsEarned(int kind) {
  return DataController::Instance->Data.TotalStar >= UpgradePlaneUI::lsStarToUnlock[kind];
}

const BaseDroneConfig& RowOf(int kind) {
  return LevelDataController::Instance->listbaseDroneConfig.ListBaseDrone[kind];
}

// Level 0 gives the bare base, and each level adds one step: a base of 10 with a step of 2 makes
// 16 at level 3.
float AttackAt(int kind, int level) { return RowOf(kind).base_atk + RowOf(kind).atk_lv_up * level; }

std::string DroneText(int kind, std::string_view what) {
  return Global::Instance->currentLanguage.Text(fmt::format("drone{}_{}", kind + 1, what));
}

// Turns a saved number into a kind, 1 into 0 and 7 into 6. A 0 or an 8 lies outside the roster and
// gives kNoEntry, so neither is used as an index.
int KindIn(int slot) {
  const int kind = Player().currentDrone[slot] - 1;
  return kind >= 0 && kind < UpgradePlaneUI::kListedCount ? kind : kNoEntry;
}

// The price of leaving `level`: at level 5 it is 5 gems or 50 pieces. From level 30 on it stays at
// 30 gems or 300 pieces.
int PriceOfLevel(int level, DroneCurrency payment) {
  return std::min(level, kTopLevel) * (payment == DroneCurrency::Gems ? 1 : kPiecesPerLevel);
}

}  // namespace

void UpgradePlaneUI::SetUp() {
  PlaySound(&UISfxController::Sfx_Button);
  const int slot = Global::Instance->PartnerIDToUse;
  const int fitted = KindIn(slot);
  choice_ = {.indexOfClick = fitted, .indexOfPartner = KindIn(1 - slot), .indexOfBtn = fitted};

  for (const Ref<RosterEntry>& entry : lsDrone) entry->object->SetActive(true);
  // Before InitializeShip, which reads the levels, so that a newly earned drone appears as owned
  // at once.
  UnlockEarned();
  OnClickPartnerShip(slot);
  // The call is a toggle, so the check makes each opening start with the numbers.
  if (isShowInfo) ShowInfoOfDrone();
  // An empty slot opens on drone 0, or on drone 1 if the other slot holds drone 0, which cannot be
  // picked here.
  const int firstFree = choice_.indexOfPartner == 0 ? 1 : 0;
  InitializeShip(fitted != kNoEntry ? fitted : firstFree);
}

void UpgradePlaneUI::UnlockEarned() {
  for (int kind = 0; kind < kListedCount; ++kind) {
    // A drone that has a level is passed over, so running this at every opening never sets an
    // upgraded one back to 1.
    if (LevelOf(kind) > 0 || !IsEarned(kind)) continue;
    LevelOf(kind) = 1;
    DataController::Instance->SaveLocal();
  }
}

// `ID` must be 0 or 1, because 1 - ID finds the other tab. WriteSlot saves into the slot
// remembered here.
void UpgradePlaneUI::OnClickPartnerShip(int ID) {
  PartnerSelected = ID;
  ButtonSelectedShip[ID]->sprite = ButtonOnClick;
  ButtonSelectedShip[1 - ID]->sprite = ButtonUnClick;
}

void UpgradePlaneUI::OnClickSelectedShip(int IDShip) {
  PlaySound(&UISfxController::Sfx_Button);
  // The other slot's drone is refused, or one drone could fill both slots.
  if (IDShip == choice_.indexOfPartner) return;
  if (IDShip != choice_.indexOfBtn && isShowInfo) ShowInfoOfDrone();

  // A drone that is not owned can be looked at but not fitted: it is highlighted without a Tap,
  // and nothing is saved.
  if (LevelOf(IDShip) <= 0) {
    choice_.Highlight(IDShip);
  } else if (choice_.Tap(IDShip)) {
    WriteSlot();
  }
  // After the tap is settled, because the prices, hint and marks are drawn from choice_.
  InitializeShip(IDShip);
}

void UpgradePlaneUI::WriteSlot() {
  Player().currentDrone[PartnerSelected] = choice_.indexOfClick + 1;
  DataController::Instance->SaveLocal();
}

void UpgradePlaneUI::InitializeShip(int IDShip) {
  const bool locked = !IsEarned(IDShip);
  ShowOnly(lsDroneAvata, IDShip);
  coverDes->SetActive(locked);
  txtDesStar->text =
      locked ? fmt::format("You need {} star to open this drone", lsStarToUnlock[IDShip]) : "";
  ShowIdle(*btnGold, locked);
  ShowIdle(*btnGem, locked);
  SetUpDroneInfo(IDShip);
  CheckShipSelected();
}

void UpgradePlaneUI::SetUpDroneInfo(int IDShip) {
  dronePieceTxt->text = fmt::format("{} Pieces", Player().DronePiece);
  nameTxt->text = DroneText(IDShip, "name");
  desTxt->text = DroneText(IDShip, "des");
  LevelTxt->text = std::to_string(LevelOf(IDShip));
  classTxt->text = RowOf(IDShip).classDrone;
  hpTxt->text = RowOf(IDShip).name;
  ShowStats(IDShip);
  ShowPrices(IDShip);
}

void UpgradePlaneUI::ShowStats(int kind) {
  const BaseDroneConfig& row = RowOf(kind);
  const int level = LevelOf(kind);
  // With a base of 1.0 and a step of 0.05, level 10 gives 0.5, and level 20 would give 0 but is
  // held at 0.1.
  const float interval = std::max(row.base_asp - row.asp_lv_up * level, kShortestInterval);

  const StatTitles& titles = kStatTitles[kind];
  atkTitleTxt->object->SetActive(titles.attackTitled);
  atkTitleTxt->text = titles.attack;
  aspTitleTxt->text = titles.interval;
  atkTxt->text = FloatText(AttackAt(kind, level));
  AspTxt->text = FloatText(interval);
  ShowStat(*atkBar, AttackAt(kind, level), AttackAt(kind, kTopLevel));
  // A shorter interval is better, so the floor is the value and the interval the full measure: 0.5
  // stands for a fifth, and 0.1 for the whole bar.
  ShowStat(*aspBar, kShortestInterval, interval);
}

void UpgradePlaneUI::ShowPrices(int kind) {
  // Only the fitted drone can be upgraded, so any other shows the hint in place of the two
  // buttons.
  const bool fitted = kind == choice_.indexOfClick;
  btnGold->object->SetActive(fitted);
  btnGem->object->SetActive(fitted);
  piecePriceTxt->text = std::to_string(PriceOfLevel(LevelOf(kind), DroneCurrency::Pieces));
  gemPriceTxt->text = std::to_string(PriceOfLevel(LevelOf(kind), DroneCurrency::Gems));

  hintTxt->object->SetActive(!fitted);
  if (LevelOf(kind) <= 0) {
    hintTxt->text = "Earn stars in the campaign";
  } else if (choice_.MarkOf(kind) == Mark::Offered) {
    // Reads the name back from nameTxt, which SetUpDroneInfo must therefore fill before it calls
    // ShowPrices.
    hintTxt->text = fmt::format("Tap {} again to fit it", nameTxt->text);
  } else {
    hintTxt->text = "Tap a drone twice to fit it";
  }
}

void UpgradePlaneUI::CheckShipSelected() {
  for (int kind = 0; kind < kListedCount; ++kind) {
    const bool owned = LevelOf(kind) > 0;
    lsDrone[kind]->iconImg->color = owned ? kWhite : kLockedShade;
    ShowMark(*lsDrone[kind], choice_.MarkOf(kind),
             owned ? fmt::format("Lv {}", LevelOf(kind))
                   : fmt::format("{} stars", lsStarToUnlock[kind]));
  }
}

void UpgradePlaneUI::ShowInfoOfDrone() {
  isShowInfo = !isShowInfo;
  desTxt->object->SetActive(isShowInfo);
  infoObj->SetActive(!isShowInfo);
}

void UpgradePlaneUI::UpgradeDroneBuuton(DroneCurrency payment) {
  // The upgrade goes to the fitted drone, not to one that is merely highlighted.
  const int kind = choice_.indexOfClick;
  if (kind == kNoEntry || !IsEarned(kind)) return;
  PlaySound(&UISfxController::Sfx_Button);
  if (LevelOf(kind) >= kTopLevel) return ShowRefusal("Your drone is max level ! ");

  const bool withGems = payment == DroneCurrency::Gems;
  const int price = PriceOfLevel(LevelOf(kind), payment);
  // A reference into the saved player, so the subtraction below changes the balance itself.
  int& purse = withGems ? Player().TotalDiamond : Player().DronePiece;
  if (purse < price) {
    return ShowRefusal(withGems ? "Your gems are not enough ! "
                                : "Your drone pieces are not enough ! ");
  }

  // The price was taken from the old level above. Level and purse both change before the one save,
  // so neither is stored without the other.
  ++LevelOf(kind);
  purse -= price;
  DataController::Instance->SaveLocal();
  kSetPlayerInfoUI.Post();
  QuestCounters::CheckAchievement(QuestEvent::DroneUpgraded, 1);
  drone_upgrade_count.Count(kind, DroneText(kind, "name"));
  SetUpDroneInfo(kind);
  dronePieceTxt->text = std::to_string(Player().DronePiece);
  onImproved();
}

void UpgradePlaneUI::OnButtonSelected() {
  // An empty choice is not written, so the saved slot keeps its value.
  if (choice_.indexOfClick != kNoEntry) WriteSlot();
  for (const Ref<RosterEntry>& entry : lsDrone) entry->object->SetActive(false);
}

}  // namespace ember
