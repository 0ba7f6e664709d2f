/*
 * Builds the hangar's page of ships and stores its parts in an UpgradeCharacter, whose handlers
 * receive the presses. AddShipPanel makes the page and passes it through five builders, each
 * adding its own part and filling the panel's fields for it. The parts are placed at fixed
 * distances from the top and bottom edges, and the stage takes what is left between them, so a
 * change to one height has to be carried over to its neighbours.
 */
#include <fmt/format.h>

#include "content/scenes/menu/hangar/panels.h"
#include "content/scenes/menu/hangar/parts.h"

namespace ember {
namespace {

constexpr float kRosterHeight = 100;
constexpr float kStatsBottom = 158;

void AddRoster(UpgradeCharacter& panel) {
  Object& roster = AddRect(*panel.object, "Roster", place::AcrossTop(6, kRosterHeight, 10));
  for (int ship = 0; ship < kShipCount; ++ship) {
    const ButtonWidget tile = AddTile(roster, fmt::format("Ship {}", ship + 1), "card",
                                      place::Column(ship, kShipCount, 5));
    // `ship` is captured by value, since the loop variable is gone by the time of a press. It
    // counts from 0 and the name from 1: index 0 is "Ship 1".
    tile.OnPress(panel, [&panel, ship] { panel.OnClickSelectedShip(ship); });
    panel.lsShipitem[ship] = MakeRosterEntry(tile, 72);
  }
}

void AddStage(UpgradeCharacter& panel) {
  Object& root = *panel.object;
  constexpr float kTop = kRosterHeight + 14;
  // The roster ends at 6 + 100 = 106, the name starts at 114 and the facts run from 156 to 184,
  // where the stage begins. Below, the stats reach up to 158 + 24 + 36 * 3 = 290, and 14 more make
  // the bottom inset 304.
  const Placement stage =
      place::Fill({.top = kTop + 70, .bottom = kStatsBottom + StatPanelHeight(3) + 14});
  Object& showcase = AddShowcase(root, stage, 340);
  // Shares the showcase's rectangle, so a press anywhere on the stage counts as one on the ship.
  AddTile(root, "Shown ship", "", stage).OnPress(panel, &UpgradeCharacter::OnClickShownShip);
  panel.lsAvataChar = AddShips(showcase, 2.05f);
  CelebrateOn(panel.onImproved, showcase);

  panel.NameCharacter =
      AddText(root, "", place::Top(kTop, {400, 44}), {.size = theme::kTitleText, .outlined = true});
  Object& facts = AddRect(root, "Facts", place::Top(kTop + 42, {290, 28}));
  panel.ClassCharacter = AddFact(facts, "Class", place::Left(0, {90, 28}), 52);
  panel.LevelCharacter = AddFact(facts, "Level", place::Left(102, {90, 28}), 52);
  panel.LevelMaxCharacter = AddFact(facts, "Max", place::Left(212, {80, 28}), 44);
}

void AddStats(UpgradeCharacter& panel) {
  Object& frame = AddPanel(*panel.object, "Stats",
                           place::AcrossBottom(kStatsBottom, StatPanelHeight(3), theme::kMargin));
  // The locked text and the rows occupy the same frame and would overlap, so the panel gets a
  // handle to each and can show one in place of the other.
  panel.txtDesStar = AddLockedText(frame);
  panel.infoPanel = AddRect(frame, "Info");
  const StatRow attack = AddStatRow(*panel.infoPanel, 0, "ATK");
  const StatRow hull = AddStatRow(*panel.infoPanel, 1, "HP");
  const StatRow speed = AddStatRow(*panel.infoPanel, 2, "ASP");
  panel.AtkCharacter = attack.value;
  panel.AtkUpCharacter = attack.extra;
  panel.atkBar = attack.bar;
  panel.HPCharacter = hull.value;
  panel.HPUpCharacter = hull.extra;
  panel.hpBar = hull.bar;
  panel.AspCharacter = speed.value;
  panel.aspBar = speed.bar;
}

void AddTrialAndEvolve(UpgradeCharacter& panel) {
  constexpr float kTryWidth = 140;
  // Fits between the action row, which ends at 14 + 66 = 80, and the stats, which start at 158:
  // from 90 to 148, with 10 to spare on either side.
  Object& row = AddRect(*panel.object, "Extras", place::AcrossBottom(90, 58, theme::kMargin));
  AddButton(row, "Try", place::Left(0, {kTryWidth, 58}),
            {.accent = Accent::Quiet, .icon = "icon_play"})
      .OnPress(panel, &UpgradeCharacter::OnButtonTry);

  const ButtonWidget evolve =
      AddButton(row, "Evolve", place::Fill({.left = kTryWidth + theme::kGap}),
                {.accent = Accent::Quiet, .icon = "a1", .name = "Evolution"})
          .OnPress(panel, &UpgradeCharacter::OnClickEvolution);
  Object& face = *evolve.face.object;
  // The caption is moved to run from 52 to 136, which frees the space from 142 on for the bar and
  // its text.
  RectOf(*evolve.caption->object).Place(place::Left(52, {84, 36}, 2));
  const Insets progress{.left = 142, .right = 16};
  panel.uiEvolveBtn = evolve.button;
  panel.evolveBadge = AddBadge(evolve.object);
  panel.AirPiece = evolve.icon;
  panel.pieceBar = AddBar(face, place::Across(-9, 14).Inset(progress), "bar_green");
  panel.airPlanePieceTxt = AddText(face, "", place::Across(11, 24).Inset(progress), {.size = 17});
}

void AddActions(UpgradeCharacter& panel) {
  // The hint, the upgrade pair and the purchase button share one row, so showing two of them
  // together would stack them.
  panel.hintTxt = AddHint(*panel.object);

  panel.btnPanel1 = AddRect(*panel.object, "Upgrade", kActionRow);
  const PriceButton gold = AddPriceButton(*panel.btnPanel1, "Upgrade with gold", "Level up", "Gold",
                                          place::Column(0, 2, theme::kGap), Accent::Primary);
  const PriceButton gems = AddPriceButton(*panel.btnPanel1, "Upgrade with gems", "Level up", "Gem",
                                          place::Column(1, 2, theme::kGap), Accent::Secondary);
  gold.widget.OnPress(panel, [&panel] { panel.OnClickUpgrade(ShipCurrency::Gold); });
  gems.widget.OnPress(panel, [&panel] { panel.OnClickUpgrade(ShipCurrency::Gems); });
  panel.btnUpgradeGold = gold.widget.button;
  panel.btnUpgradeGem = gems.widget.button;
  panel.goldPriceTxt = gold.price;
  panel.gemPriceTxt = gems.price;

  panel.btnPanel2 = AddRect(*panel.object, "Purchase", kActionRow);
  const PriceButton buy = AddPriceButton(*panel.btnPanel2, "Buy", "Buy it now", "Gem",
                                         place::Down(280), Accent::Primary);
  buy.widget.OnPress(panel, &UpgradeCharacter::OnClickButtonBuy);
  panel.buyPriceTxt = buy.price;
}

}  // namespace

UpgradeCharacter& AddShipPanel(Object& parent) {
  auto& panel = AddRect(parent, "Ships").Add<UpgradeCharacter>();
  // The component is added while the object is still active. The children come after it is
  // switched off, so they are built under an inactive parent and stay out of sight until the page
  // is shown.
  panel.object->SetActive(false);
  AddStage(panel);
  AddRoster(panel);
  AddStats(panel);
  AddTrialAndEvolve(panel);
  AddActions(panel);
  return panel;
}

}  // namespace ember
