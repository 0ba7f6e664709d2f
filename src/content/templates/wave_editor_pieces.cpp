/*
 * Registers what the wave editor puts on screen, in two groups. The enemy kinds become plain
 * catalog templates, named by folder and kind, made of a picture and a `BaseUnit`. The palette
 * card and the grid's tile, marker and move point join the pool's list. Grid pieces go through
 * `OnGrid`, which sets their scale and drawing order, so that markers and labels stay above the
 * units.
 */
#include "content/templates/wave_editor_pieces.h"

#include "battle/layers.h"
#include "battle/ship/base_unit.h"
#include "content/templates/pooled.h"
#include "content/widgets/kit.h"
#include "editors/waves/wave_pattern_editor.h"
#include "engine/render/sprite_renderer.h"

namespace ember {
namespace {

struct UnitKind {
  std::string_view name;  // As wave files have it.
  std::string_view sprite;
};

// The builders keep references to these rows, so the table must last as long as the catalog is
// used.
constexpr UnitKind kUnitKinds[] = {
    {"Dart", "1-1"},   {"Gunship", "2-2"},  {"Bomber", "3-3"},    {"Turret", "4-4"},
    {"Diver", "5-1"},  {"Battery", "6-2"},  {"Saw", "7-3"},       {"Twins", "8-4"},
    {"Saucer", "9-1"}, {"Cruiser", "10-2"}, {"Fortress", "11-3"},
};

// There is no trigger and no weapon here: such a unit can be shown, but has nothing to fight with.
void BuildEnemyUnit(Object& object, const UnitKind& kind) {
  Object& picture = object.AddChild("Picture");
  picture.Add<SpriteRenderer>(kind.sprite, orders::kEnemy);
  object.Add<BaseUnit>().AvataObj = picture;
}

void BuildPaletteEntry(Object& card) {
  constexpr float kPictureScale = 0.58f;  // Lets the largest fit, with all of them to one scale.
  RectOf(card).Place(place::Centre({100, 118}));
  RectOf(card).takesTouches = true;
  auto& entry = card.Add<EditorCollectionUnit>();
  AddImage(card, "card", place::Fill());
  entry.selected = AddImage(card, "card_selected", place::Fill()).object;
  // The highlight is part of each card from the start and stays hidden until the card is chosen.
  entry.selected->SetActive(false);
  entry.Avatar = AddImage(card, "", place::Centre(Vec2(0), {0, 12}));
  entry.Avatar->object->SetLocalScale(kPictureScale);
  entry.TxtName = AddText(card, "", place::AcrossBottom(8, 22, 4), {.size = theme::kSmallText});
}

void BuildTileUnit(Object& object) {
  auto& unit = object.Add<EditorUnit>();
  // The picture is centred on the tile and drawn below `kLabels`, so a marker on the same tile
  // remains visible.
  unit.Avatar = OnGrid(AddImage(object, "", place::Centre(Vec2(0))), grid_order::kUnits);
  unit.MovePath = object.Add<TweenPath>();
}

void BuildMarker(Object& marker) {
  OnGrid(AddImage(marker, "frame_highlight", place::Centre(Vec2(72))), grid_order::kLabels);
}

void BuildMovePoint(Object& point) {
  RectOf(point).Place(place::Centre({60, 40}));
  Text& label = OnGrid(point.Add<Text>(), grid_order::kLabels);
  label.style = {.size = 28, .bold = true, .align = HAlign::Centre, .valign = VAlign::Middle};
  label.color = theme::kGold;
  label.outline = 3;
}

}  // namespace

void AddWaveEditorTemplates(Catalog& catalog) {
  for (const UnitKind& kind : kUnitKinds) {
    // Not pooled, so these have no entry in the startup list and are reached by path, such as the
    // folder followed by "/Dart".
    catalog.AddTemplate(fmt::format("{}/{}", WavePatternEditor::kUnitFolder, kind.name),
                        [&kind](Object& object) { BuildEnemyUnit(object, kind); });
  }
  // A stock of 0 for all four, so battles make none in advance; the pool grows when the editor
  // asks for them.
  AddPooled(catalog, EditorCollectionUnit::kTemplate, 0, BuildPaletteEntry);
  AddPooled(catalog, EditorUnit::kTemplate, 0, BuildTileUnit);
  AddPooled(catalog, EditorSpawnField::kMarkerTemplate, 0, BuildMarker);
  AddPooled(catalog, EditorSpawnField::kMovePointTemplate, 0, BuildMovePoint);
}

}  // namespace ember
