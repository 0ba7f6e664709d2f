/*
 * Builds the popup's equipment panel: the details of one piece at the top, a scrolling grid below,
 * and a notice for when the grid is empty. The grid starts without entries; the controller gets a
 * recipe, BuildEntry, from which they can be made. Its texts and pictures start blank and are
 * reached through the controller's fields.
 */
#include "content/scenes/menu/hangar/panels.h"
#include "content/scenes/menu/hangar/parts.h"

namespace ember {
namespace {

constexpr Vec2 kEntrySize{116, 116};
constexpr float kDetailsHeight = 170;

void BuildEntry(Object& entry) {
  RectOf(entry).Place(place::Centre(kEntrySize));
  RectOf(entry).takesTouches = true;
  Image& face = AddImage(entry, "card", place::Fill());
  auto& button = entry.Add<UIButtonSimple>();
  button.avatar = face;
  button.changeSprite = false;

  // The offset of 10 matches the one MakeRosterEntry gives the icon (24 / 2 - 2), so the 66 wide
  // icon sits centred in this 80 wide frame.
  Image& classFrame = AddImage(*face.object, "", place::Centre(Vec2(80), {0, 10}));
  // MakeRosterEntry sets the background to the card's face, so the class frame must replace it
  // afterwards.
  MakeRosterEntry({entry, button, face}, 66).background = classFrame;
}

void AddDetails(EquipmetnController& panel) {
  Object& details =
      AddPanel(*panel.object, "Details", place::AcrossTop(8, kDetailsHeight, theme::kMargin));
  panel.details = details;
  Object& picture = AddRect(details, "Picture", place::Left(20, Vec2(130)));
  AddGlow(picture, place::FillWithin(-44), theme::kCyan.WithAlpha(0.35f));
  panel.avataClassImg = AddImage(picture, "", place::Fill());
  panel.avataImg = AddImage(picture, "", place::FillWithin(12));

  Object& facts = AddRect(details, "Facts", place::Fill({174, 16, 20, 12}));
  panel.nameTxt = AddText(facts, "", place::AcrossTop(0, 40), {.size = 28, .align = HAlign::Left});
  panel.levelTxt = AddFact(facts, "Level", place::AcrossTop(42, 30), 64);
  panel.AtkTxt = AddFact(facts, "ATK", place::AcrossTop(72, 30), 64);
  panel.HpTxt = AddFact(facts, "HP", place::AcrossTop(102, 30), 64);
  panel.AtkTxt->color = panel.HpTxt->color = theme::kGood;

  // This line hangs below the panel. The details end at 178, the text spans 188 to 216, and the
  // list starts at 224.
  AddText(details, "Tap a piece twice to fit it, or to remove it", place::AcrossBottom(-38, 28),
          {.size = 18, .color = theme::kMuted});

  // The equip mode's bar, which nothing shows yet.
  panel.fillBar = AddBar(facts, place::AcrossBottom(0, 14));
  // The parent is switched off so that the bar goes as a whole, not just the part AddBar returns.
  panel.fillObj = panel.fillBar->object->Parent();
  panel.fillObj->SetActive(false);
}

}  // namespace

EquipmetnController& AddEquipmentPanel(Object& parent) {
  auto& panel = AddRect(parent, "Equipment").Add<EquipmetnController>();
  AddDetails(panel);

  const ScrollWidget list = AddScrollGrid(*panel.object, "Pieces",
                                          place::Fill({8, kDetailsHeight + 54, 8, 8}), kEntrySize);
  panel.list = list.view;
  panel.content = list.content;
  panel.equipmentPrebs = {.name = "Piece", .build = BuildEntry};

  panel.txtEuip = AddText(
      *panel.object, "Nothing here yet.\nWin equipment in battle,\nor find it in the lucky box.",
      place::Centre({420, 120}, {0, -40}), {.size = 23, .bold = false});
  // The glow and the box are children of the notice, so they appear and vanish with its object.
  AddGlow(*panel.txtEuip->object, place::Top(-270, Vec2(340)), theme::kCyan.WithAlpha(0.3f));
  AddImage(*panel.txtEuip->object, "lucky_box_1", place::Top(-190, {200, 180}));
  return panel;
}

}  // namespace ember
