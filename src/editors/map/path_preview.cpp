// How MapEditor keeps a pooled preview object for each row of the wave on screen.

#include "editors/map/map_editor.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ember::MapEditorContent {

// In wave 2 the first row has the key "2_0". MoveObjItem::SetUp splits it at the underscore again.
std::string MapEditor::KeyOf(int index) const { return fmt::format("{}_{}", currentWave, index); }

// Null for a row without a preview, such as one whose start did not read when the list was loaded.
MoveObjItem* MapEditor::PreviewOf(int index) const {
  const auto found = pathInstances.find(KeyOf(index));
  return found != pathInstances.end() ? found->second.Get() : nullptr;
}

// After a row was deleted, its last key is still taken.
void MapEditor::Register(const std::string& key, MoveObjItem& item) {
  // A new key gets an empty reference here. An earlier item under the key is switched off, which
  // is all it takes to give it back to getPoolPath.
  Ref<MoveObjItem>& registered = pathInstances[key];
  if (registered) registered->object->SetActive(false);
  registered = item;
}

MoveObjItem& MapEditor::getPath(Vec2 position) {
  return *World::Get().Instantiate(*path_pref, parentPool, position).Get<MoveObjItem>();
}

// Inactive children of parentPool are the free ones. A reused item is reset, since it still holds
// the sprite and the paths of its former row; a new object is made only when none is free.
MoveObjItem& MapEditor::getPoolPath(Vec2 position) {
  for (Object* child : parentPool->Children()) {
    if (child->ActiveSelf()) continue;
    child->SetActive(true);
    child->SetPosition(position);
    auto& item = *child->Get<MoveObjItem>();
    item.Reset();
    return item;
  }
  return getPath(position);
}

MoveObjItem& MapEditor::AddPathModel(Vec2 position, const std::string& key) {
  MoveObjItem& item = getPoolPath(position);
  // The name has to be set before SetUp, which reads the wave and the index from it.
  item.object->name = key;
  return item;
}

void MapEditor::AddNewEnemy(int index) {
  // The row goes to the end of the list, so the index must be the number of rows before the call
  // for the key to match.
  Rows().emplace_back();
  CreateEmptyEnemy(KeyOf(index));
}

void MapEditor::CreateEmptyEnemy(const std::string& key) {
  // A new row holds labels instead of numbers and has no start of its own, hence the default one.
  Register(key, AddPathModel(kDefaultStart, key));
}

void MapEditor::CreateEnemy(const EW& row, const std::string& key) {
  const std::optional<Vec2> start = row.Start();
  // Such a row stays without a preview, and onUpdateEnemy passes over it.
  if (!start) return;
  Log("{}", key);
  Register(key, LoadEnemyPath(*start, key, row));
}

MoveObjItem& MapEditor::LoadEnemyPath(Vec2 position, const std::string& key, const EW& row) {
  MoveObjItem& item = AddPathModel(position, key);
  PlacePaths(item, row);
  return item;
}

void MapEditor::UpdatePathModel(MoveObjItem& item, const std::string& key, const EW& row) {
  // The key is renewed even when the rest stays as it was, for a boss or a start that does not
  // read.
  item.object->name = key;
  const std::optional<Vec2> start = row.Start();
  if (!start || row.IsBoss()) return;
  // The position comes first, because PlacePaths starts the path from it.
  item.SetPosition(*start);
  PlacePaths(item, row);
}

// The path starts at the object, and the loop where the path ends.
void MapEditor::PlacePaths(MoveObjItem& item, const EW& row) {
  const auto place = [this](TweenPath& holder, const std::string& name, Vec2 start) {
    const auto pattern = movePatterns.find(name);
    // An unknown or empty pattern leaves the holder untouched, which after the reset below means
    // empty.
    if (pattern == movePatterns.end() || pattern->second.wps.empty()) return false;
    Log("{}:{}", name, pattern->second.wps.size());
    holder.CopyFrom(pattern->second);
    holder.StartAt(start);
    return true;
  };
  // Without the reset, a name that no longer matches a pattern would keep showing the old path.
  item.Reset();
  // True means that the path has at least one point, so back() is valid. Without a path no loop is
  // placed either.
  if (place(*item.pathObject, row.path_name, item.Position())) {
    place(*item.loopObject, row.loop_name, item.pathObject->wps.back());
  }
  // Comes last, as it draws the line from the two paths just placed.
  item.SetUp(row);
}

void MapEditor::onUpdateEnemy(int index) {
  Log("Index : {}\n{}", index, KeyOf(index));
  if (MoveObjItem* item = PreviewOf(index)) UpdatePathModel(*item, KeyOf(index), Rows()[index]);
}

void MapEditor::onUpdateWave() {
  for (int index = 0; index < count_enemy(); ++index) onUpdateEnemy(index);
}

void MapEditor::onToggleWaypoints(bool shown, int index) {
  // Hiding leaves the paths in place, so showing needs no new look at the row.
  if (MoveObjItem* item = PreviewOf(index)) shown ? item->TurnOnWaypoints() : item->Clear();
}

void MapEditor::onToggleWaypointsAll(bool shown) {
  for (int index = 0; index < count_enemy(); ++index) onToggleWaypoints(shown, index);
}

void MapEditor::destroyPref() {
  // An entry left here could point to an item that the pool has since given to another row, and
  // Register would then switch that one off. The objects themselves are only hidden, for reuse.
  pathInstances.clear();
  for (Object* child : parentPool->Children()) child->SetActive(false);
}

void MapEditor::onLoadListPathObject() {
  destroyPref();
  // Ends at the first boss: with a boss in row 2, only rows 0 and 1 are considered.
  for (int index = 0; index < count_enemy() && !Rows()[index].IsBoss(); ++index) {
    CreateEnemy(Rows()[index], KeyOf(index));
  }
}

}  // namespace ember::MapEditorContent
