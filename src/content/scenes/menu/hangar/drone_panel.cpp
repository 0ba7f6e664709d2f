/*
 * Builds the popup's drone panel as a tree of objects and stores the parts that change in the
 * fields of one UpgradePlaneUI. From the top down come the tabs of the two wings, the roster, the
 * stage, the details and the upgrade buttons, placed by constants that build on one another. Texts
 * that depend on the drone start empty and the figures start hidden, so the panel's own code has
 * to fill and show them. Presses on the roster and the buttons go to the panel, those on the wing
 * tabs to the hangar screen.
 */
#include <fmt/format.h>

#include "content/scenes/menu/hangar/panels.h"
#include "content/scenes/menu/hangar/parts.h"

namespace ember {
namespace {

constexpr float kTabHeight = 46;
constexpr float kRosterTop = kTabHeight + 16;
constexpr float kEntryHeight = 92;
constexpr int kColumns = 4;
// Two rows with a gap of 8 between them: 62 + 2 * 92 + 8 = 254. The stage is laid out from here
// down.
constexpr float kRosterBottom = kRosterTop + 2 * kEntryHeight + 8;
constexpr float kStatsBottom = 92;
constexpr float kStatsHeight = StatPanelHeight(3);

void AddSlotTabs(UpgradePlaneUI& panel, UpgradeTeamUI& hangar) {
  Object& tabs = AddRect(*panel.object, "Slots", place::AcrossTop(6, kTabHeight, theme::kMargin));
  for (const int slot : {0, 1}) {
    const ButtonWidget tab =
        AddTab(tabs, slot == 0 ? "Left wing" : "Right wing", place::Column(slot, 2, 8));
    // The slot is captured by value, since the handler runs long after the loop. The drone slots
    // on the hangar's stage call the same method with the same 0 and 1.
    tab.OnPress(hangar, [&hangar, slot] { hangar.OnClickPartnerGara(slot); });
    panel.ButtonSelectedShip[slot] = tab.face;
  }
  panel.ButtonOnClick = GetSprite("tab_selected");
  panel.ButtonUnClick = GetSprite("tab");
}

// The cell of the roster, counted along its rows.
Placement Cell(int index) {
  // Only the vertical part of the column is replaced, hanging the cell from the roster's top edge.
  // Index 5 gives column 1 and row 1, so it spans 100 to 192 below that edge, which is just where
  // the roster ends. A third row would run into the stage.
  Placement cell = place::Column(index % kColumns, kColumns, 8);
  const int row = index / kColumns;
  const float top = static_cast<float>(row) * (kEntryHeight + 8);
  cell.anchorMin.y = 1;
  cell.offsetMin.y = -top - kEntryHeight;
  cell.offsetMax.y = -top;
  return cell;
}

void AddRoster(UpgradePlaneUI& panel) {
  Object& roster =
      AddRect(*panel.object, "Roster",
              place::AcrossTop(kRosterTop, kRosterBottom - kRosterTop, theme::kMargin));
  for (int kind = 0; kind < UpgradePlaneUI::kListedCount; ++kind) {
    // Kinds count from 0 in the code but from 1 in names and sprites: kind 0 is "Drone 1", with
    // the icon drone_1 and the rig drone1.
    const ButtonWidget tile =
        AddTile(roster, fmt::format("Drone {}", kind + 1), "card", Cell(kind));
    tile.OnPress(panel, [&panel, kind] { panel.OnClickSelectedShip(kind); });
    panel.lsDrone[kind] = MakeRosterEntry(tile, 68);
    panel.lsDrone[kind]->iconImg->sprite = GetSprite(fmt::format("drone_{}", kind + 1));
  }

  // The spare cell holds the stock of pieces.
  Object& stock = AddRect(roster, "Pieces", Cell(UpgradePlaneUI::kListedCount));
  AddImage(stock, "DronePiece", place::Top(10, Vec2(50)));
  panel.dronePieceTxt = AddText(stock, "", place::AcrossBottom(5, 24, -4), {.size = 17});
}

void AddStage(UpgradePlaneUI& panel) {
  Object& root = *panel.object;
  constexpr float kTop = kRosterBottom + 10;
  Object& showcase = AddShowcase(
      root, place::Fill({.top = kTop + 70, .bottom = kStatsBottom + kStatsHeight + 10}), 250);
  // The figures stand on one spot, all hidden at first, so the panel must switch off the old one
  // when it shows another.
  for (int kind = 0; kind < UpgradePlaneUI::kListedCount; ++kind) {
    panel.lsDroneAvata[kind] = AddFigure(showcase, fmt::format("drone{}", kind + 1), 3.4f);
  }
  CelebrateOn(panel.onImproved, showcase);

  panel.nameTxt =
      AddText(root, "", place::Top(kTop, {400, 44}), {.size = theme::kTitleText, .outlined = true});
  Object& facts = AddRect(root, "Facts", place::Top(kTop + 42, {184, 28}));
  panel.classTxt = AddFact(facts, "Class", place::Left(0, {90, 28}), 52);
  panel.LevelTxt = AddFact(facts, "Level", place::Left(102, {90, 28}), 52);
}

void AddStats(UpgradePlaneUI& panel) {
  // No room for an extra figure, and wider titles. The first line uses the same 130 for its label,
  // so its value starts level with the bars below it.
  constexpr StatColumns kWideTitles{.title = 130, .extra = 0};
  Object& frame = AddPanel(*panel.object, "Stats",
                           place::AcrossBottom(kStatsBottom, kStatsHeight, theme::kMargin));
  panel.infoObj = AddRect(frame, "Info");
  panel.hpTxt =
      AddFact(*panel.infoObj, "Model : ", place::AcrossTop(12, 36, 22), kWideTitles.title);
  const StatRow attack = AddStatRow(*panel.infoObj, 1, "", kWideTitles);
  const StatRow speed = AddStatRow(*panel.infoObj, 2, "", kWideTitles);
  panel.atkTitleTxt = attack.title;
  panel.atkTxt = attack.value;
  panel.atkBar = attack.bar;
  panel.aspTitleTxt = speed.title;
  panel.AspTxt = speed.value;
  panel.aspBar = speed.bar;

  panel.desTxt = AddText(frame, "", place::FillWithin(20), {.size = 22, .bold = false});
  panel.desTxt->object->SetActive(false);
  // The description takes the place of the details, and of the cover over them.
  panel.coverDes = AddPanel(*panel.infoObj, "Locked", place::Fill());
  // A panel is slightly see-through.
  AddImage(*panel.coverDes, "panel", place::Fill());
  panel.txtDesStar = AddLockedText(*panel.coverDes);
  AddIconButton(frame, "Drone info", "icon_info", place::TopRight({0, -56}, Vec2(48)))
      .OnPress(panel, &UpgradePlaneUI::ShowInfoOfDrone);
}

void AddActions(UpgradePlaneUI& panel) {
  // The hint takes the same row as the two buttons, so a text in it would overlap them while they
  // show.
  panel.hintTxt = AddHint(*panel.object);
  Object& row = AddRect(*panel.object, "Upgrade", kActionRow);
  const PriceButton pieces = AddPriceButton(row, "Upgrade with pieces", "Level up", "DronePiece",
                                            place::Column(0, 2, theme::kGap), Accent::Primary);
  const PriceButton gems = AddPriceButton(row, "Upgrade with gems", "Level up", "Gem",
                                          place::Column(1, 2, theme::kGap), Accent::Secondary);
  pieces.widget.OnPress(panel, [&panel] { panel.UpgradeDroneBuuton(DroneCurrency::Pieces); });
  gems.widget.OnPress(panel, [&panel] { panel.UpgradeDroneBuuton(DroneCurrency::Gems); });
  // btnGold is the button that pays with pieces.
  panel.btnGold = pieces.widget.button;
  panel.btnGem = gems.widget.button;
  panel.piecePriceTxt = pieces.price;
  panel.gemPriceTxt = gems.price;
}

}  // namespace

UpgradePlaneUI& AddDronePanel(Object& parent, UpgradeTeamUI& hangar) {
  auto& panel = AddRect(parent, "Drones").Add<UpgradePlaneUI>();
  // The panel shares its area of the popup with the ship panel, so it starts hidden.
  panel.object->SetActive(false);
  AddStage(panel);
  AddSlotTabs(panel, hangar);
  AddRoster(panel);
  AddStats(panel);
  AddActions(panel);
  return panel;
}

}  // namespace ember
