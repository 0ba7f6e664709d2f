// The wave editor's grid of tiles: the pointer, the placed units and the selection. This component
// takes the clicks in the scroll view, while the grid itself stands in the world, at the battle's
// own scale and place, so that paths and bullets need no translating.
//
// A grid position is in pixels from the centre of the grid.
#pragma once

#include <map>

#include "editors/battle_screen.h"
#include "editors/waves/editor_unit.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ember {

class EditorSpawnField : public Component, public PressHandler {
 public:
  static constexpr std::string_view kMarkerTemplate = "EditPointer";
  static constexpr std::string_view kMovePointTemplate = "EditorMovePoint";
  // A grid may claim any size, but no more than this is laid out along a side.
  static constexpr int kMostTiles = 1000;

  static inline Ref<EditorSpawnField> Instance;

  Ref<RectTransform> spawnField;
  Ref<Image> pointer;
  Ref<Text> txtEditState;
  Ref<Image> editIcon;
  Ref<Object> GameField;  // The parent of the previews' bullets and meteors.
  // For tiles above the battle screen, and on it.
  Color colorOut{1, 0.5f, 0, 0.7f};
  Color colorIn{1, 1, 1, 0.7f};

  bool IsEditOn = false;
  std::vector<Ref<EditorUnit>> SelectedUnits;  // In the order of their selection.

  void Awake() override;
  void OnEnable() override { spawnField->object->SetActive(true); }
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent& event) override;

  // Units keep their grid positions, even those that fall outside.
  void SetUp(int newTileSize, int newWidth, int newHeight);
  void OnEditToggled();

  std::vector<EditorUnit*> GetUnits() const;
  // Skips a unit that has no palette entry. Of two on one tile, the later stays.
  void SpawnTileUnit(XMLUnit xmlData, const EditorCollectionUnit* editorData);
  void ClearMap();

  void SpawnMovePoint(Vec2 worldPos, const std::string& id);
  void ClearMovePoints();
  // Stops every preview, and empties the selection.
  void ResetMotions();

  int TileSize() const { return tileSize; }
  Vec2 TilePosition(int axisX, int axisY) const;
  Vec2 SpawnPosToWorld(Vec2 position) const;
  Vec2 WorldToSpawnPos(Vec2 worldPos) const;
  static bool IsOutOfScreen(Vec2 worldPos);
  // The key of the position (-25, 75) is "-25,75".
  static std::string GetKeyFromVector(Vec2 position);
  static Vec2 GetVectorFromKey(std::string_view key);

 private:
  // False, and the pointer stays, when the mouse is beside the grid.
  bool MovePointer(Vec2 screenPoint);
  Color TintAt(Vec2 worldPos) const { return IsOutOfScreen(worldPos) ? colorOut : colorIn; }

  void Place(const std::string& key, Vec2 tile);
  void Pick(const std::string& key);
  void Select(const std::string& key);
  void Deselect(const std::string& key);
  void SelectAll();
  void ClearSelection();
  void ClearStillBullets();

  int tileSize = 1;
  int width = 0;
  int height = 0;
  // Both by tile key.
  std::map<std::string, Ref<EditorUnit>> listUnits;
  std::map<std::string, Ref<Object>> editPointers;
  std::vector<Ref<Text>> listMovePoints;
};

}  // namespace ember
