// An enemy placed on the wave editor's grid. It keeps its own values and weapons, and can show how
// it will move and fire.
#pragma once

#include <functional>
#include <map>

#include "data/records/base_unit_data.h"
#include "data/records/xml_level.h"
#include "engine/motion/tween.h"
#include "engine/motion/tween_path.h"
#include "engine/ui/image.h"
#include "weapons/patterns/bullet_pattern.h"

namespace ember {

class EditorCollectionUnit;

class EditorUnit : public Component {
 public:
  static constexpr std::string_view kTemplate = "EditorTileUnit";
  // A unit on its way out with this pattern sinks slowly off the screen.
  static constexpr std::string_view kStayPattern = "stay";

  Ref<Image> Avatar;
  Ref<TweenPath> MovePath;

  BaseUnitData Data;
  // Its tile, in the world and in half tiles from the centre of the grid.
  Vec2 WorldPos{0};
  int AxisX = 0;
  int AxisY = 0;

  // Child objects, by pattern name. Only those that `Data` lists are saved.
  std::map<std::string, Ref<BulletPattern>, std::less<>> Weapons;
  Ref<BulletPattern> currentWeapon;

  void SetUp(const Sprite* avatarSprite, const BaseUnitData& data, Vec2 worldPos, int axisX,
             int axisY, Color avaColor);
  void SetUp(const EditorCollectionUnit& editorData, const XMLUnit& xmlData, Color avaColor);
  XMLUnit Record() const;

  void AddWeapon(const std::string& name);
  void RemoveWeapon(const std::string& name);

  // A pattern without waypoints shows nothing.
  void PreviewMove(const PathAsset& path);
  void ReturnToTile();
  // A pattern that it lacks is borrowed until the fire is stopped.
  void PreviewFire(const std::string& weaponID, const BulletPattern& pattern);
  void StopFire();

 private:
  // Null for a name that is no pattern's.
  BulletPattern* AddBulletPattern(const std::string& name);
  BulletPattern& AddBulletPattern(const std::string& name, const BulletPattern& source);
  void DropWeapon(const std::string& name);
  void Load(BulletPattern& weapon, float cooldown) const;

  void MoveWithSquadPath(std::vector<Vec2> pathPoints, std::function<void()> callback = {});
  void MoveOutAndBack();
  void MoveOut();
  void Sink();
  Tween Paced(Tween flight) const;

  Ref<Object> tempChild;
};

}  // namespace ember
