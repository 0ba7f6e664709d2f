/*
 * Builds the hangar tab of the hub and the popup that opens from it. The tab shows the ship with
 * its two drones, the equipment slots and the strength, and its presses go to UpgradeTeamUI. The
 * popup holds the ship and drone panels in one area and the equipment panel in another, under a
 * shared header. Screen, popup and panels keep references to one another, so the screen is built
 * first and the popup, which links them, last.
 */
#include "content/scenes/menu/hangar/hangar.h"

#include <fmt/format.h>

#include "content/scenes/menu/hangar/panels.h"
#include "content/scenes/menu/hangar/parts.h"
#include "content/scenes/menu/menu_scene.h"
#include "screens/pages/page_names.h"

namespace ember {
namespace {

constexpr float kStatsBottom = 88;
// The tab is stacked from the bottom up: button, stats, slots, stage. Each level starts from the
// one below, so a taller stats panel lifts the slots and shrinks the stage.
constexpr float kSlotsBottom = kStatsBottom + StatPanelHeight(2) + theme::kGap;
constexpr float kSlotHeight = 118;
constexpr float kPopupHeaderHeight = 62;

void AddHeader(UpgradeTeamUI& screen, Object& content) {
  constexpr Lettering kSubtitle{.color = theme::kMuted, .outlined = true};
  Object& header = AddRect(content, "Header", place::Top(8, {400, 72}));
  // Only the three texts of this ShipItem are set here; the equipment slots use the same type for
  // its icons instead.
  auto& item = header.Add<ShipItem>();
  item.nameTxt = AddText(header, "", place::AcrossTop(0, 46), {.size = 38, .outlined = true});
  item.descTxt = AddText(header, "", place::Bottom(0, {100, 28}, -58), kSubtitle);
  item.levelTxt = AddText(header, "", place::Bottom(0, {120, 28}, 50), kSubtitle);
  screen.playerShip = item;
}

UpgradeTeamUI::DroneSlot AddDroneSlot(UpgradeTeamUI& screen, Object& stage, int side) {
  constexpr Vec2 kSize{96, 112};
  const ButtonWidget tile = AddTile(stage, side == 0 ? "Left drone" : "Right drone", "slot",
                                    side == 0 ? place::BottomLeft({theme::kMargin, 14}, kSize)
                                              : place::BottomRight({theme::kMargin, 14}, kSize));
  // Side 0 is left and 1 is right, the numbers the drone panel's tabs pass as well.
  tile.OnPress(screen, [&screen, side] { screen.OnClickPartnerGara(side); });
  Object& face = *tile.face.object;
  AddText(face, "Drone", place::AcrossBottom(6, 22), {.size = 16, .color = theme::kMuted});

  UpgradeTeamUI::DroneSlot slot;
  // The plus and the drones share the tile. The figures start hidden and the plus does not, so the
  // slot looks vacant until the screen fills it.
  slot.vacancy = AddImage(face, "icon_plus", place::Centre(Vec2(40), {0, 12}), theme::kCyan).object;
  Object& perch = face.AddChild("Perch", {0, 16});
  for (int kind = 0; kind < kDroneCount; ++kind) {
    slot.drones[kind] = AddFigure(perch, fmt::format("drone{}", kind + 1), 1.35f);
  }
  return slot;
}

void AddStage(UpgradeTeamUI& screen, Object& content) {
  // The top of 80 is where the header ends, 8 + 72.
  Object& stage =
      AddRect(content, "Stage", place::Fill({.top = 80, .bottom = kSlotsBottom + kSlotHeight}));
  screen.characterAvata = AddShips(AddShowcase(stage, place::Fill({.bottom = 16}), 380), 2.45f);
  // The ship itself can be tapped, too.
  const ButtonWidget hull = AddTile(stage, "Hull", "", place::Down(280));
  hull.OnPress(screen, &UpgradeTeamUI::OnClickCharacterGara);
  screen.lsDroneLeft = AddDroneSlot(screen, stage, 0);
  screen.lsDroneRight = AddDroneSlot(screen, stage, 1);
}

void AddEquipmentSlots(UpgradeTeamUI& screen, Object& content) {
  // The order matters to code that picks by index: 0 is the weapon socket, 1 the armour one, 2 the
  // plain one.
  screen.lsSprite = {GetSprite("slot_weapon"), GetSprite("slot_armour"), GetSprite("slot")};
  Object& row =
      AddRect(content, "Equipment", place::AcrossBottom(kSlotsBottom, kSlotHeight, theme::kMargin));
  for (int slot = 0; slot < kEquipSlotCount; ++slot) {
    const std::string kind = slot < kWeaponSlotCount ? "Weapon" : "Armour";
    // The number starts again after every two slots: slots 0 and 1 get 1 and 2, and so do slots 2
    // and 3.
    const ButtonWidget tile = AddTile(row, fmt::format("{} {}", kind, slot % 2 + 1), "card",
                                      place::Column(slot, kEquipSlotCount, theme::kGap));
    tile.OnPress(screen, [&screen, slot] { screen.OnClickEquip(slot); });
    Object& face = *tile.face.object;
    AddText(face, kind, place::AcrossBottom(4, 22), {.size = 16, .color = theme::kMuted});

    Object& socket = AddRect(face, "Socket", place::Top(8, Vec2(84)));
    auto& view = tile.object.Add<ShipItem>();
    // Here iconTick holds the socket's picture, behind the icon, and not a tick. iconSelected is a
    // blank image of 88, larger than the icon's 72, so it can frame it.
    view.iconTick = AddImage(socket, "slot", place::FillWithin(4));
    view.iconImg = AddImage(socket, "", place::Centre(Vec2(72)));
    view.iconSelected = AddImage(socket, "", place::Centre(Vec2(88)));
    screen.equip[slot] = view;
  }
}

void AddStrength(UpgradeTeamUI& screen, Object& content) {
  Object& panel = AddPanel(content, "Stats",
                           place::AcrossBottom(kStatsBottom, StatPanelHeight(2), theme::kMargin));
  const StatRow attack = AddStatRow(panel, 0, "ATK");
  const StatRow hull = AddStatRow(panel, 1, "HP");
  // The names with "Ship" get the main value, the others the smaller green figure beside it.
  screen.AtkShipText = attack.value;
  screen.AtkText = attack.extra;
  screen.atkBar = attack.bar;
  screen.HPShipText = hull.value;
  screen.HPText = hull.extra;
  screen.hpBar = hull.bar;
}

// Covers all but the currency bar, where the player sees what is being spent.
Object& AddBay(Object& page) {
  // This clear sheet spans the whole page, the currency bar's strip included, so taps there don't
  // reach the hub while the bar stays visible.
  AddShade(page, kWhite.WithAlpha(0));
  Object& bay = AddRect(page, "Bay", place::Fill({.top = kCurrencyBarHeight}));
  // Glows and particles reach beyond their panels; clipping keeps them off the currency bar.
  RectOf(bay).clipsChildren = true;
  AddShade(bay, theme::kSpace);
  for (const std::string_view layer : {"backdrop1", "stars_far"}) {
    // The layers are stretched to fill the bay, as keeping their proportions could leave bare
    // strips.
    AddImage(bay, layer, place::Fill()).preserveAspect = false;
  }
  return bay;
}

void AddPopup(UIServer& pages, UpgradeTeamUI& screen) {
  Object& page = AddPage(pages, kUpgradePage, {.motion = PageMotion::Fade, .shaded = false});
  auto& popup = page.Add<UpgradePopup>();
  Object& bay = AddBay(page);
  const Placement room = place::Fill({.top = kPopupHeaderHeight});
  popup.botContent = AddRect(bay, "Craft", room);
  popup.equipContent = AddRect(bay, "Gear", room);
  popup.upgradeChar = AddShipPanel(*popup.botContent);
  popup.upgradeDrone = AddDronePanel(*popup.botContent, screen);
  popup.equip = AddEquipmentPanel(*popup.equipContent);

  Object& header = AddRect(bay, "Header", place::AcrossTop(0, kPopupHeaderHeight));
  AddImage(header, "divider", place::AcrossBottom(0, 4, theme::kMargin)).preserveAspect = false;
  popup.titleTxt = AddText(header, "", place::Fill({130, 0, 130, 4}), {.size = 28});
  // The equipment controller writes into the popup's own title, so popup.equip has to be set
  // before this line.
  popup.equip->EquipTitleTxt = popup.titleTxt;
  AddButton(header, "Back", place::Left(10, {116, 48}, 2),
            {.accent = Accent::Quiet, .icon = "icon_back", .textSize = 20})
      .OnPress(popup, &UpgradePopup::OnCloseButton);

  popup.upgradeTeam = screen;
  screen.upgradePopup = popup;
  screen.equipController = popup.equip;
  // Needs upgradeChar, set above, since the evolution popup is tied to the ship panel.
  AddEvolutionPages(pages, *popup.upgradeChar);
}

}  // namespace

void BuildHangar(MenuScene& menu) {
  auto [screen, content] = AddHubPanel<UpgradeTeamUI>(menu, "GaraUI", PanelRoom::UnderCurrencies);
  menu.hub.GaraUI = screen;
  AddStage(screen, content);
  AddHeader(screen, content);
  AddEquipmentSlots(screen, content);
  AddStrength(screen, content);
  AddButton(content, "Ships and upgrades", place::AcrossBottom(12, kActionHeight, theme::kMargin),
            {.accent = Accent::Primary, .textSize = 26, .name = "Ships"})
      .OnPress(screen, &UpgradeTeamUI::OnClickCharacterGara);
  // Comes last, with the screen already in place, as the popup stores it and writes itself into
  // the screen's fields.
  AddPopup(menu.pages, screen);
}

}  // namespace ember
