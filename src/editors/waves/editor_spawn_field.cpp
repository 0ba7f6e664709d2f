/*
 * Runs the wave editor's tile grid. A click goes from screen to world to grid pixels and snaps to
 * a tile, whose position makes the key shared by listUnits and editPointers. In ADD mode the click
 * places, replaces or removes a unit; in EDIT mode it changes the selection. Each marker in
 * editPointers belongs to a unit in listUnits and to an entry of SelectedUnits, so a unit must be
 * deselected before it is recycled. Positions depend on the grid's size, which SetUp has to set
 * first.
 */
#include "editors/waves/editor_spawn_field.h"

#include "battle/field/ui_controller.h"
#include "data/state/constants.h"
#include "editors/number_text.h"
#include "editors/waves/editor_collection_unit.h"
#include "editors/waves/wave_pattern_editor.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "weapons/bullets/base_bullet.h"
#include "weapons/object_pool.h"

namespace ember {
namespace {

constexpr float kIdleIconAlpha = 0.4f;

// With an even number of tiles the centre is an edge, so their middles lie half a tile further out.
int Snap(float mouse, int tileSize, int tiles) {
  const int direction = tiles % 2 != 0 ? 0 : (mouse > 0 ? 1 : -1);
  // The division drops the fraction towards zero, so both sides mirror each other. With an even
  // number of tiles of 50, a mouse at 60 gives 50 + 25 = 75, and one at -60 gives -75.
  return tileSize * (static_cast<int>(mouse) / tileSize) + tileSize * direction / 2;
}

// Takes off the rounding noise, which varies with the size of the window and would reach the files.
Vec2 Tidied(Vec2 worldPos) { return glm::round(worldPos * 100.0f) / 100.0f; }

}  // namespace

void EditorSpawnField::Awake() {
  Instance = this;
  BulletPattern::EditorField = GameField;
}

void EditorSpawnField::Start() {
  // The toggle turns this round, so the editor starts in ADD mode with its label and icon filled
  // in.
  IsEditOn = true;
  OnEditToggled();
}

void EditorSpawnField::OnDisable() {
  // The grid is a separate object and would stay visible without this. The reference may already
  // be empty.
  if (spawnField) spawnField->object->SetActive(false);
}

void EditorSpawnField::SetUp(int newTileSize, int newWidth, int newHeight) {
  tileSize = newTileSize;
  width = newWidth;
  height = newHeight;
  RectOf(*pointer->object).SetSize(Vec2(tileSize));
  // A width of 5000 is laid out as 1000 tiles and a negative one as none, but the width field
  // keeps the requested number.
  spawnField->SetSize(glm::clamp(glm::ivec2(width, height), 0, kMostTiles) * tileSize);

  // The grid stands on the bottom of the battle screen, so a new height moves all of its tiles.
  spawnField->SetPosition(SpawnPosToWorld(Vec2(0)));
  // Must follow the new size and place, which the conversion uses. Units keep their axes, so one
  // at axis 3 moves from 75 to 90 when tiles grow from 50 to 60.
  for (EditorUnit* unit : GetUnits()) {
    unit->WorldPos = SpawnPosToWorld(TilePosition(unit->AxisX, unit->AxisY));
    unit->Avatar->color = TintAt(unit->WorldPos);
  }
}

void EditorSpawnField::OnEditToggled() {
  IsEditOn = !IsEditOn;
  txtEditState->text =
      IsEditOn ? "Mode\n<color=#EE7700>EDIT</color>" : "Mode\n<color=#00FF00>ADD</color>";
  editIcon->color = kWhite.WithAlpha(IsEditOn ? 1 : kIdleIconAlpha);
  // Previews and selection belong to EDIT mode; units return to their tiles before new ones are
  // added.
  if (!IsEditOn) ResetMotions();
}

void EditorSpawnField::Update() {
  const Input& input = Input::Get();
  const bool isMouseEnter = Pointers::Get().ObjectAt(input.Pointer()) == object;
  const bool onGrid = isMouseEnter && MovePointer(input.Pointer());
  pointer->SetEnabled(onGrid);
  // Over this component but beside the grid, the key below is ignored.
  if (isMouseEnter && !onGrid) return;
  if (input.Pressed(Key::T) && WavePatternEditor::IsBatchEdit()) SelectAll();
}

bool EditorSpawnField::MovePointer(Vec2 screenPoint) {
  const Vec2 mouse = WorldToSpawnPos(Camera::Main()->ScreenToWorld(screenPoint));
  const Vec2 reach = spawnField->Size() / 2.0f;
  // The edge itself counts as outside. With four tiles of 50, a mouse at 100 would snap to 125,
  // beyond the last tile.
  if (std::abs(mouse.x) >= reach.x || std::abs(mouse.y) >= reach.y) return false;

  const Vec2 tile(Snap(mouse.x, tileSize, width), Snap(mouse.y, tileSize, height));
  pointer->object->SetLocalPosition(tile);
  pointer->color = TintAt(SpawnPosToWorld(tile));
  return true;
}

void EditorSpawnField::OnPointerClick(const PointerEvent& event) {
  // This call also sets the pointer's position and tint, which the lines below and Place rely on.
  if (!MovePointer(event.position)) return;
  const Vec2 tile = pointer->object->LocalPosition();
  const std::string key = GetKeyFromVector(tile);
  Log("Click on {}, editing: {}, taken: {}", key, IsEditOn, listUnits.contains(key));
  if (IsEditOn) {
    Pick(key);
  } else {
    Place(key, tile);
  }
}

void EditorSpawnField::Place(const std::string& key, Vec2 tile) {
  const EditorCollectionUnit& kind = *WavePatternEditor::Instance->CurrentEditorUnit;
  // A free tile gets an empty reference here, which is filled further down.
  Ref<EditorUnit>& unit = listUnits[key];
  // A second click with the same kind removes the unit. Deselect has to run before the erase,
  // because it looks the unit up by its key.
  if (unit && unit->Data.SpawnName == kind.Data.SpawnName) {
    Deselect(key);
    ObjectPool::Recycle(*unit);
    listUnits.erase(key);
    return;
  }
  // A unit of another kind is reused and set up anew instead of being replaced.
  if (!unit) unit = ObjectPool::Spawn<EditorUnit>(EditorUnit::kTemplate, spawnField->object);
  // Axes count half tiles: at a size of 50, the position 75 is axis 3, and TilePosition turns 3
  // back into 75.
  const glm::ivec2 axis = glm::ivec2(tile) * 2 / tileSize;
  unit->SetUp(kind.Avatar->sprite, kind.Data, SpawnPosToWorld(tile), axis.x, axis.y,
              pointer->color);
}

void EditorSpawnField::Pick(const std::string& key) {
  if (!listUnits.contains(key)) return;
  // Outside batch edit the selection is empty after this, so a click on a selected unit selects it
  // again. In batch edit the click toggles it.
  if (!WavePatternEditor::IsBatchEdit()) ClearSelection();
  if (editPointers.contains(key)) {
    Deselect(key);
  } else {
    Select(key);
  }
}

void EditorSpawnField::Select(const std::string& key) {
  EditorUnit& unit = *listUnits.at(key);
  editPointers[key] = ObjectPool::Spawn(kMarkerTemplate, spawnField->object, GetVectorFromKey(key));
  SelectedUnits.emplace_back(unit);
  // The editor hears only of the unit that begins a selection, not of those added to it.
  if (SelectedUnits.size() == 1) WavePatternEditor::Instance->OnEditUnitSelected(unit);
}

void EditorSpawnField::Deselect(const std::string& key) {
  const auto marker = editPointers.extract(key);
  // An unselected key gives an empty node, so Place may call this for any unit it removes.
  if (!marker) return;
  ObjectPool::Recycle(*marker.mapped());
  std::erase(SelectedUnits, listUnits.at(key).Get());
}

void EditorSpawnField::SelectAll() {
  for (const auto& [key, unit] : listUnits) {
    // Selecting twice would overwrite the marker's reference and list the unit a second time.
    if (editPointers.contains(key)) continue;
    Log("{}", key);
    Select(key);
  }
}

void EditorSpawnField::ClearSelection() {
  for (const auto& [key, marker] : std::exchange(editPointers, {})) ObjectPool::Recycle(*marker);
  SelectedUnits.clear();
}

std::vector<EditorUnit*> EditorSpawnField::GetUnits() const {
  std::vector<EditorUnit*> units;
  units.reserve(listUnits.size());
  for (const auto& [key, unit] : listUnits) units.push_back(unit);
  return units;
}

void EditorSpawnField::SpawnTileUnit(XMLUnit xmlData, const EditorCollectionUnit* editorData) {
  const Vec2 tile = TilePosition(xmlData.AxisX, xmlData.AxisY);
  const std::string key = GetKeyFromVector(tile);
  // Leaves before listUnits is touched, so no empty entry remains on the tile.
  if (editorData == nullptr) {
    return LogFailure("The unit \"{}\" on the tile {} is left out", xmlData.SpawnName, key);
  }
  const Vec2 world = SpawnPosToWorld(tile);
  // The axes decide where the unit stands; X and Y from the record are replaced to fit the present
  // grid.
  xmlData.X = world.x;
  xmlData.Y = world.y;
  Ref<EditorUnit>& unit = listUnits[key];
  if (unit) LogFailure("The tile {} is taken twice, and keeps its later unit", key);
  // The unit already on the tile is reused, and the setup below gives it the later record.
  if (!unit) unit = ObjectPool::Spawn<EditorUnit>(EditorUnit::kTemplate, spawnField->object);
  unit->SetUp(*editorData, xmlData, TintAt(world));
}

void EditorSpawnField::ClearMap() {
  // The selection goes first, while the units that it refers to are still in place.
  ClearSelection();
  for (const auto& [key, unit] : std::exchange(listUnits, {})) ObjectPool::Recycle(*unit);
  ClearMovePoints();
}

void EditorSpawnField::SpawnMovePoint(Vec2 worldPos, const std::string& id) {
  // The label is a child of the grid, so its world position is converted to grid pixels.
  listMovePoints.emplace_back(
      ObjectPool::Spawn<Text>(kMovePointTemplate, spawnField->object, WorldToSpawnPos(worldPos)));
  listMovePoints.back()->text = id;
}

void EditorSpawnField::ClearMovePoints() {
  for (Text* label : std::exchange(listMovePoints, {})) ObjectPool::Recycle(*label);
}

void EditorSpawnField::ResetMotions() {
  ClearSelection();
  ClearMovePoints();
  for (EditorUnit* unit : GetUnits()) {
    unit->ReturnToTile();
    unit->StopFire();
  }
  // Comes after StopFire, so that units have stopped firing when the bullets are gathered.
  ClearStillBullets();
}

// Those fired at a speed of 0 would hang over the grid for good.
void EditorSpawnField::ClearStillBullets() {
  for (BaseBullet* bullet : GameField->GetAllInChildren<BaseBullet>()) {
    if (bullet->Rigid2D->velocity == Vec2(0)) bullet->SelfRecycle();
  }
}

Vec2 EditorSpawnField::TilePosition(int axisX, int axisY) const {
  // The wider type keeps a large axis from overflowing in the product. At a size of 50, axis -1
  // gives -25.
  return {int64_t{tileSize} * axisX / 2, int64_t{tileSize} * axisY / 2};
}

Vec2 EditorSpawnField::SpawnPosToWorld(Vec2 position) const {
  // Moves the origin from the grid's centre to its bottom edge: with a height of 200, a y of -100
  // becomes 0.
  const Vec2 fromBottom = position + Vec2(0, spawnField->Size().y / 2);
  return Tidied(UIController::Instance->PixelToWorldPos(fromBottom));
}

Vec2 EditorSpawnField::WorldToSpawnPos(Vec2 worldPos) const {
  // The reverse of SpawnPosToWorld, apart from the rounding done there.
  return UIController::Instance->WorldToPixelPos(worldPos) - Vec2(0, spawnField->Size().y / 2);
}

// Only the top edge is tested; units beside or below the screen keep the normal tint.
bool EditorSpawnField::IsOutOfScreen(Vec2 worldPos) { return worldPos.y > Constants::CameraSize; }

std::string EditorSpawnField::GetKeyFromVector(Vec2 position) {
  // Rounding to whole numbers gives one key per tile despite float noise: 74.99 becomes 75, and
  // -0.2 becomes 0 without a minus sign.
  const glm::vec<2, int64_t> whole = glm::floor(position + 0.5f);
  return fmt::format("{},{}", whole.x, whole.y);
}

Vec2 EditorSpawnField::GetVectorFromKey(std::string_view key) {
  const size_t comma = key.find(',');
  // A part that does not read counts as 0, and without a comma both parts read the whole key.
  return {NumberIn<float>(key.substr(0, comma)).value_or(0),
          NumberIn<float>(key.substr(comma + 1)).value_or(0)};
}

}  // namespace ember
