// The map editor's controls, laid out anew from the document in every frame: the file buttons along
// the top, the level and its rows on the left, and the field with its paths on the right. The list
// that names a row's value opens at the top of the controls, and pushes them out of view until a
// name is chosen.
#pragma once

#include <array>

#include "editors/map/immediate_gui.h"
#include "editors/map/map_editor.h"

namespace ember {
class Camera;
}

namespace ember::MapEditorContent {

class MapInterface : public ImmediateGui {
 public:
  Ref<MapEditor> editor;
  Ref<Camera> camera;

  MapInterface();

  // The part of the screen that shows the field, in pixels from the top left corner.
  static Rect Field();

 private:
  enum Choice { kEnemy, kPath, kLoop, kBullet, kPathKind, kChoiceCount };

  // A list of names for one value of a row. It is open while it has a row.
  struct Chooser {
    std::string title;
    std::string EW::*value;
    const std::vector<std::string> MapEditor::*names;
    float (*height)(float screenHeight);
    int wave = MapEditor::kNone;
    int row = MapEditor::kNone;
  };

  void OnGUI() override;

  // A one-column list of names that fills `size`; gives the one clicked.
  std::optional<int> Choose(const std::vector<std::string>& names, Vec2 size);
  void DrawChoosers();
  void DrawGameTypeChooser();

  void DrawFileButtons();
  void DrawLevelTexts();
  void DrawRewards();
  void DrawWaveButtons();
  void DrawRows();
  void DrawRow(int index);
  // Why the row is not on the field; empty if it is.
  std::string PreviewHint(int index) const;
  void DrawCourse(int index);
  // True if the row is to be deleted.
  bool DrawWeapons(int index);
  void DrawRowButtons(int index);
  void ChooserButton(Choice choice, int index, float width);
  // Their texts are dimmed until they read as such a number, since the default is saved till then.
  void IntegerField(const std::string& title, std::string& text, float width);
  void DecimalField(const std::string& title, std::string& text, float width);
  void DrawNotice();

  // field_guide.cpp
  void FrameField(const Rect& area);
  void DrawFieldGuide(const Rect& area);

  std::array<Chooser, kChoiceCount> choosers_;
  bool isGameType = false;
};

}  // namespace ember::MapEditorContent
