/*
 * Keeps one placed enemy's data and its weapon children, and plays previews of how it moves and
 * fires. Record saves from Data, while Weapons maps pattern names to child objects and may also
 * hold a pattern that PreviewFire has borrowed and StopFire will drop. PreviewMove puts the unit
 * back on its tile, copies the path's settings to MovePath and then picks a flight by squad state.
 * Paced gives the flights that follow a path their easing, loops and delay. SetUp has to run
 * first, since the previews rely on the tile axes and the data.
 */
#include "editors/waves/editor_unit.h"

#include "battle/field/ui_controller.h"
#include "data/shared/utility.h"
#include "editors/waves/editor_collection_unit.h"
#include "editors/waves/editor_spawn_field.h"
#include "weapons/patterns/bullet_patterns_controller.h"

namespace ember {
namespace {

// From a tile's place in the world to the position that wave files hold.
constexpr Vec2 kFileOffset{0.5f, -4};
constexpr float kPreviewCooldown = 4;
constexpr float kSinkingSpeed = 1;

}  // namespace

void EditorUnit::SetUp(const Sprite* avatarSprite, const BaseUnitData& data, Vec2 worldPos,
                       int axisX, int axisY, Color avaColor) {
  Avatar->color = avaColor;
  Avatar->sprite = avatarSprite;
  Avatar->SetNativeSize();
  Data = data;
  WorldPos = worldPos;
  AxisX = axisX;
  AxisY = axisY;
  // Reads AxisX and AxisY, so it has to follow their assignment.
  ReturnToTile();

  // The map is emptied before the new weapons are added. With an old entry still in it,
  // AddBulletPattern would hand back the child that is being destroyed instead of making a new
  // one.
  for (const auto& [name, weapon] : std::exchange(Weapons, {})) weapon->object->Destroy();
  for (const std::string& name : Data.Weapons) AddBulletPattern(name);
}

void EditorUnit::SetUp(const EditorCollectionUnit& editorData, const XMLUnit& xmlData,
                       Color avaColor) {
  BaseUnitData data = BaseUnitData::From(xmlData);
  data.BulletID = xmlData.BulletID;
  SetUp(editorData.Avatar->sprite, data, {xmlData.X, xmlData.Y}, xmlData.AxisX, xmlData.AxisY,
        avaColor);
}

XMLUnit EditorUnit::Record() const {
  // Each name gets a comma in front, so weapons "a" and "b" are written as ",a,b", and a unit
  // without weapons gives an empty text.
  std::string weapons;
  for (const std::string& name : Data.Weapons) weapons += "," + name;
  return {.SpawnName = Data.SpawnName,
          .MovePattern = Data.MovePattern,
          .BulletPattern = Data.BulletPattern,
          .BulletID = Data.BulletID,
          .FireRate = Data.FireRate,
          .FireDelay = Data.FireDelay,
          .BulletSpeed = Data.BulletSpeed,
          .HP = Data.HP,
          .Point = Data.Point,
          .X = WorldPos.x + kFileOffset.x,
          .Y = WorldPos.y + kFileOffset.y,
          .AxisX = AxisX,
          .AxisY = AxisY,
          .MoveDelay = Data.MoveDelay,
          .MoveSpeed = Data.MoveSpeed,
          .MoveDuration = Data.MoveDuration,
          .FollowType = Data.FollowType,
          .SquadState = static_cast<int>(Data.SquadState),
          .Weapons = weapons};
}

BulletPattern* EditorUnit::AddBulletPattern(const std::string& name) {
  const BulletPattern* source = BulletPatternsController::Instance->FindPattern(name);
  return source != nullptr ? &AddBulletPattern(name, *source) : nullptr;
}

BulletPattern& EditorUnit::AddBulletPattern(const std::string& name, const BulletPattern& source) {
  // Indexing the map inserts an empty entry for a new name. A name that is already there keeps its
  // child, and nothing is copied from the source again.
  Ref<BulletPattern>& weapon = Weapons[name];
  if (weapon) return *weapon;
  weapon = object->AddChild(name).Add<BulletPattern>();
  Utility::CopyComponent(source, *weapon);
  // Set after the copy, which could otherwise overwrite it with the source's own value.
  weapon->IsEditorMode = true;
  return *weapon;
}

void EditorUnit::DropWeapon(const std::string& name) {
  // An unknown name gives an empty node, and nothing happens. StopFire passes the name of the very
  // object that is destroyed here, so the name must not be read after this.
  if (const auto entry = Weapons.extract(name)) entry.mapped()->object->Destroy();
}

void EditorUnit::Load(BulletPattern& weapon, float cooldown) const {
  weapon.BulletID = Data.BulletID;
  weapon.BulletSpeed = Data.BulletSpeed;
  weapon.FireRate = Data.FireRate;
  weapon.Cooldown = cooldown;
}

void EditorUnit::AddWeapon(const std::string& name) {
  // Not `Weapons`, which also holds the pattern that is being tried out.
  if (std::ranges::count(Data.Weapons, name) > 0) return;
  // A pattern on trial already has a child, which is handed back here. Load then replaces its
  // preview cooldown with the unit's fire rate.
  BulletPattern* weapon = AddBulletPattern(name);
  if (weapon == nullptr) return;
  Load(*weapon, Data.FireRate);
  Data.Weapons.push_back(name);
  tempChild = nullptr;
}

// Takes the name out of the saved list and destroys its child, even one that is only borrowed. A
// name that the unit lacks changes nothing.
void EditorUnit::RemoveWeapon(const std::string& name) {
  std::erase(Data.Weapons, name);
  DropWeapon(name);
}

void EditorUnit::PreviewFire(const std::string& weaponID, const BulletPattern& pattern) {
  // Comes before the check below. When the same borrowed pattern is previewed twice, the old child
  // must be gone first, or it would count as the unit's own and the new child would not be noted
  // in tempChild.
  StopFire();
  const bool borrowed = !Weapons.contains(weaponID);
  currentWeapon = AddBulletPattern(weaponID, pattern);
  if (borrowed) tempChild = currentWeapon->object;
  Load(*currentWeapon, kPreviewCooldown);
  currentWeapon->Fire(Data.FireDelay);
}

void EditorUnit::StopFire() {
  if (currentWeapon) currentWeapon->StopFire();
  if (tempChild) DropWeapon(tempChild->name);
}

void EditorUnit::ReturnToTile() {
  // A tween that is still running would pull the unit off the tile again.
  KillTweens(*object);
  object->SetLocalPosition(EditorSpawnField::Instance->TilePosition(AxisX, AxisY));
}

void EditorUnit::PreviewMove(const PathAsset& path) {
  if (!MovePath || path.wps.empty()) return;
  ReturnToTile();
  // The flights below read their duration, easing and loops from MovePath, so it is filled before
  // one is chosen.
  MovePath->CopyFrom(path);
  if (Data.SquadState == SquadState::In) return MoveWithSquadPath(path.wps);
  if (Data.SquadState == SquadState::OutIn) return MoveOutAndBack();
  if (path.name == kStayPattern) return Sink();
  MoveOut();
}

// The pattern keeps its start, and the rest is raised or lowered to the height of the tile.
void EditorUnit::MoveWithSquadPath(std::vector<Vec2> pathPoints, std::function<void()> callback) {
  EditorSpawnField& grid = *EditorSpawnField::Instance;
  const Vec2 tile = object->LocalPosition();
  // Measured before the loop, which changes the last point. With heights 10, 6 and 2 on the grid
  // and the tile at 5, the offset is -3, so the points become 10, 9 and 5.
  const float offset = grid.WorldToSpawnPos(pathPoints.back()).y - tile.y;
  for (int index = 0; Vec2 & point : pathPoints) {
    point = grid.WorldToSpawnPos(point) - Vec2(0, index > 0 ? offset : 0);
    grid.SpawnMovePoint(grid.SpawnPosToWorld(point), std::to_string(index++));
  }
  // The loop matched only the height. This makes the flight end on the tile sideways too.
  pathPoints.back() = tile;
  object->SetLocalPosition(pathPoints.front());
  const Tween flight =
      Paced(TweenLocalAlong(*object, pathPoints, MovePath->duration, MovePath->pathType));
  // A lone point is the tile itself. Taken as an offset, it would send the unit away.
  if (pathPoints.size() == 1) flight.Relative(false);
  if (callback) flight.OnComplete(*this, std::move(callback));
}

void EditorUnit::MoveOutAndBack() {
  Paced(TweenAlong(*object, MovePath->wps, MovePath->duration, MovePath->pathType))
      .OnComplete(*this, [this, squadPos = Position()] {
        TweenMove(*object, squadPos, Data.MoveSpeed).SpeedBased();
      });
}

void EditorUnit::MoveOut() {
  // An absolute path starts at its own first point, and a relative one from the tile.
  if (!MovePath->relative) SetPosition(MovePath->wps.front());
  Paced(TweenAlong(*object, MovePath->wps, MovePath->duration, MovePath->pathType));
}

void EditorUnit::Sink() {
  // The target is one unit below the playfield, so a unit 6 above the lower edge sinks 7. Paced is
  // not used, so the path's easing and loops have no effect here.
  const float belowScreen = UIController::Playfield().min.y - 1;
  TweenMoveY(*object, belowScreen, kSinkingSpeed)
      .SpeedBased()
      .Ease(Ease::Linear)
      .Delay(Data.MoveDelay);
}

Tween EditorUnit::Paced(Tween flight) const {
  return flight.Ease(MovePath->easeType)
      .Relative(MovePath->relative)
      .Loops(MovePath->loops)
      .Delay(Data.MoveDelay);
}

}  // namespace ember
