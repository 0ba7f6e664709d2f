/*
 * Lays out the editor's controls from the `MapEditor` in every frame, and writes typed texts,
 * chosen names and presses straight back to it. OnGUI draws the lists that are open before the
 * buttons that open them, so such a press takes effect in the next frame. In between, this class
 * remembers which lists are open: ChooserButton notes a wave and a row, and DrawChoosers opens the
 * list there and writes the name that is clicked. Rows, rewards and bullet ways are erased only
 * after their last use in the frame, since the controls reach them by index.
 */
#include "editors/map/map_interface.h"

#include <fmt/format.h>
#include <imgui.h>

#include "editors/map/map_texts.h"
#include "engine/core/engine.h"

namespace ember::MapEditorContent {
namespace {

constexpr float kHeight = 50;  // Of every control.
constexpr float kTop = 10;
constexpr float kBarHeight = kHeight + 2 * kTop;
constexpr float kHeadingHeight = 28;
constexpr float kNameWidth = 110;
constexpr float kHintWidth = 500;
constexpr float kNoticeHeight = 44;
// Of each of a bullet way's four controls, which stay on one line.
constexpr float kWayFieldWidth = 50;
constexpr int kWayFields = 4;
// Of the screen's width. The field has the rest, but a narrow window gives the controls the room
// for a row's first line, with the margins and the scroll bar of their list, as far as the largest.
constexpr float kControlsShare = 0.615f;
constexpr float kLargestControlsShare = 0.7f;
constexpr float kFirstRowLine = 750;

// A row's list opens at the top of the controls, and pushes them down while it is open.
constexpr float kChooserWidth = 100;
// The game type's list lies over the page, beside its button.
constexpr float kGameTypeLeft = 80;
constexpr float kGameTypeWidth = 75;
constexpr int kGameTypeHeightShare = 8;  // Of the screen's height.

constexpr char kFirstSteps[] =
    "Type a number into Level at the top, then load that map, or add the first wave of a new "
    "one.\n\n"
    "Saving, loading and testing all need that number. A test flies the saved file, and Escape "
    "ends it.\n\n"
    "A dim text is not a number yet, and is saved as the default of its field.";

constexpr Vec2 Wide(float width) { return {width, kHeight}; }

Vec2 Screen() { return Engine::Get().ScreenSize(); }
// On a screen 1920 wide the usual share gives 1180. At 1200 it gives only 738, so the width rises
// to the 750 of a row's first line, and at 1000 it stops at the 700 that the largest share allows.
float ControlsWidth() {
  const float usual = Screen().x * kControlsShare;
  return std::floor(std::max(usual, std::min(kFirstRowLine, Screen().x * kLargestControlsShare)));
}
float ListWidth() { return ControlsWidth() - 2 * ImGui::GetStyle().WindowPadding.x; }

float Whole(float screenHeight) { return screenHeight; }
float Most(float screenHeight) { return screenHeight - 100; }
float Quarter(float screenHeight) { return std::floor(screenHeight / 4); }

Rect GameTypeArea() {
  const float height = std::floor(Screen().y / kGameTypeHeightShare);
  return {{kGameTypeLeft, 0}, {kGameTypeLeft + kGameTypeWidth, height}};
}

const std::string& Separator() {
  static const std::string line = fmt::format("{:->72}{:/>23}{:->73}", "", "", "");
  return line;
}

}  // namespace

// The order has to be that of `Choice`, which is the index into this array. Otherwise the button
// for kLoop, say, would show and change another value of the row.
MapInterface::MapInterface()
    : choosers_{{
          {"Kind", &EW::enemy_str, &MapEditor::enemy_str, Most},
          {"Path", &EW::path_name, &MapEditor::path_str, Whole},
          {"Loop", &EW::loop_name, &MapEditor::loop_str, Whole},
          {"Bullet", &EW::bulletType_str, &MapEditor::bullet_str, Quarter},
          {"Flight", &EW::pathType_str, &MapEditor::pathType_str, Quarter},
      }} {}

// Right of the controls, below the file buttons and above the notice: at 1920 by 1080 it runs from
// 1180, 70 to 1920, 1036.
Rect MapInterface::Field() {
  return {{ControlsWidth(), kBarHeight}, Screen() - Vec2(0, kNoticeHeight)};
}

void MapInterface::OnGUI() {
  const Rect field = Field();
  FrameField(field);
  DrawFieldGuide(field);

  // Drawn before the page, so that a type clicked now is already on its button in this frame.
  DrawGameTypeChooser();
  Page([this] {
    DrawFileButtons();
    Column(ControlsWidth() - ImGui::GetStyle().WindowPadding.x, [this] {
      ImGui::SetCursorPos({ImGui::GetStyle().WindowPadding.x, 0});
      DrawChoosers();
      DrawLevelTexts();
      DrawRewards();
      DrawWaveButtons();
      ScrollView("Rows", {ListWidth(), ImGui::GetContentRegionAvail().y}, [this] { DrawRows(); });
    });
    // Last, so that it shows the outcome of a button pressed in this same frame.
    DrawNotice();
  });
}

std::optional<int> MapInterface::Choose(const std::vector<std::string>& names, Vec2 size) {
  // Dividing by 1 keeps the width, and the height is shared out and cut to whole pixels: 26 names
  // in 100 by 1080 make entries of 100 by 41.
  const Vec2 entry = glm::floor(size / Vec2(1, names.size()));
  std::optional<int> chosen;
  for (int value = 0; value < std::ssize(names); ++value) {
    if (Button(names[value], entry)) chosen = value;
  }
  return chosen;
}

// Each open list takes the whole height of the screen, whatever its own, so the controls below it
// are out of view until a name is chosen. It keeps clear of the game type's list.
void MapInterface::DrawChoosers() {
  const float screenHeight = Screen().y;
  const float left =
      isGameType ? GameTypeArea().max.x + ImGui::GetStyle().ItemSpacing.x : ImGui::GetCursorPosX();
  for (Chooser& chooser : choosers_) {
    // Rows are found by index, so a list closes once its wave is no longer current or its row no
    // longer exists. This has to come before `Rows()` is indexed below; without a wave there are
    // no rows, and every list closes.
    if (chooser.wave != editor->currentWave || chooser.row >= editor->count_enemy()) {
      chooser.row = MapEditor::kNone;
    }
    if (chooser.row == MapEditor::kNone) continue;

    const std::vector<std::string>& names = (*editor).*chooser.names;
    std::optional<int> chosen;
    ImGui::SetCursorPosX(left);
    Block(chooser.title, {kChooserWidth, screenHeight}, [&] {
      chosen = Choose(names, {kChooserWidth, chooser.height(screenHeight)});
    });
    if (chosen) {
      editor->Rows()[chooser.row].*chooser.value = names[*chosen];
      chooser.row = MapEditor::kNone;
    }
  }
}

void MapInterface::DrawGameTypeChooser() {
  if (!isGameType) return;
  const std::vector<std::string>& names = editor->gameType_str;
  const Rect area = GameTypeArea();
  std::optional<int> chosen;
  Popup("Type", area, [&] { chosen = Choose(names, area.Size()); });
  if (chosen) {
    isGameType = false;
    // The names start at type 0, so the place in the list is the type. Number and name change
    // together, since a save goes by the number and a load by the name.
    editor->gameType = *chosen;
    editor->str_gameType = names[*chosen];
  }
}

// Each at its share of the screen's width, along the top, whatever the layout below does.
void MapInterface::DrawFileButtons() {
  struct FileButton {
    const char* caption;
    float left;  // Of the screen's width.
    float width;
    Tone tone;
    void (*press)(MapEditor&);
  };
  static constexpr FileButton kButtons[] = {
      {"DisableWay", 0.35f, 80, Tone::Plain,
       [](MapEditor& map) { map.onToggleWaypointsAll(false); }},
      {"Reset Map", 0.62f, 80, Tone::Danger, [](MapEditor& map) { map.Reset(); }},
      {"Load Map", 0.75f, 70, Tone::Plain, [](MapEditor& map) { map.LoadMap(); }},
      {"Save Map", 0.87f, 80, Tone::Primary, [](MapEditor& map) { map.SaveLevel(); }},
  };
  constexpr float kLevelLeft = 0.25f;
  constexpr float kLevelWidth = 50;

  const auto at = [](float share) { ImGui::SetCursorPos({std::floor(Screen().x * share), kTop}); };
  at(kLevelLeft);
  IntegerField("Level", editor->str_level, kLevelWidth);
  for (const FileButton& button : kButtons) {
    at(button.left);
    if (Button(button.caption, Wide(button.width), button.tone)) button.press(*editor);
  }
}

void MapInterface::DrawLevelTexts() {
  const float top = ImGui::GetCursorPosY();
  ImGui::SetCursorPos({ImGui::GetStyle().WindowPadding.x, top + kTop});
  if (ValueButton("Type", editor->str_gameType, Wide(75), isGameType)) {
    isGameType = true;
    // No game type, so SaveLevel writes nothing until one is chosen. The old name stays on the
    // button, and a load still goes by it.
    editor->gameType = MapEditor::kNone;
  }

  ImGui::SetCursorPosY(top + kBarHeight + ImGui::GetStyle().WindowPadding.x);
  Line([this] {
    IntegerField("Boss no.", editor->str_Boss, 70);
    IntegerField("Has boss", editor->str_waveBoss, 80);
    DecimalField("Boss x", editor->column_b_str, 80);
    DecimalField("Boss y", editor->row_b_str, 80);
    TextField("Boss loop", editor->LoopName_b, Wide(100));
    DecimalField("Boss speed", editor->speedBoss_str, 100);
  });
}

// The list is no higher than its rows, which leaves the room to the enemies.
void MapInterface::DrawRewards() {
  std::vector<RW>& rewards = editor->rws;
  if (Button("Add Reward", Wide(100))) rewards.emplace_back();

  // With an item spacing of 4, three rewards need 162. On a screen 1080 high the list stops
  // growing at 270, which is five of them, and scrolls from there. A reward just added is counted
  // already.
  const float needed =
      static_cast<float>(rewards.size()) * (kHeight + ImGui::GetStyle().ItemSpacing.y);
  ScrollView("Rewards", {ListWidth(), std::min(needed, Quarter(Screen().y))}, [&] {
    for (size_t index = 0; index < rewards.size(); ++index) {
      Line(fmt::format("Reward {}", index + 1), [&] {
        IntegerField("Kind", rewards[index].id_str, 100);
        IntegerField("Amount", rewards[index].number_str, 100);
        TextField("Icon", rewards[index].name_str, Wide(100));
        // The button comes last in its line, so nothing reads the erased reward. The next one
        // moves up to this index and is passed over until the next frame.
        if (Button("x", Wide(50), Tone::Danger)) rewards.erase(rewards.begin() + index);
      });
    }
  });
}

void MapInterface::DrawWaveButtons() {
  MapEditor& map = *editor;
  Line([&] {
    // HasWave is asked again for each button, since a press earlier in the line may have added a
    // wave.
    if (map.HasWave() && Button("Copy Wave", Wide(100))) map.CopyWave();
    if (map.HasWave() && Button("Paste Wave", Wide(100))) map.PasteWave();
    if (Button("Add Waves", Wide(100))) map.AddWave();
    if (map.HasWave() && Button("Add Enemy", Wide(100))) map.AddNewEnemy(map.count_enemy());
    const bool deletable = map.HasWave() && !map.ews.front().empty();
    if (deletable && Button("Delete Wave", Wide(100), Tone::Danger)) map.DeleteWave();
    if (Button("Test Level", Wide(100))) map.TestLevel();
    Label(fmt::format("Current Wave: {}", map.currentWave), skin.text, Wide(200));
  });
  // Each keeps its place, so that the same spot can be clicked through all the waves.
  const auto step = [&](const char* caption, int wave) {
    if (wave < 0 || wave >= map.count()) return Label("", skin.text, Wide(100));
    if (Button(caption, Wide(100))) map.ShowWave(wave);
  };
  Line([&] {
    step("Prev Wave", map.currentWave - 1);
    step("Next Wave", map.currentWave + 1);
  });
}

void MapInterface::DrawRows() {
  if (!editor->HasWave()) Paragraph(kFirstSteps, skin.muted, ListWidth());
  // The count is read anew for each row, because DrawRow may delete one. The row that moves up to
  // its index is drawn again in the next frame.
  for (int index = 0; index < editor->count_enemy(); ++index) DrawRow(index);
}

// Goes from the row's own reasons to those outside it. Only a row that is no boss, has a start and
// still has no object gets as far as the rows above it.
std::string MapInterface::PreviewHint(int index) const {
  const EW& row = editor->Rows()[index];
  if (row.IsBoss()) return "A boss is not drawn on the field.";
  if (!row.Start()) return "Give it a Start x and y, then refresh it, to see it on the field.";
  if (editor->PreviewOf(index) != nullptr) return "";
  const auto above = std::span(editor->Rows()).first(index);
  return std::ranges::any_of(above, &EW::IsBoss) ? "Rows below a boss are not drawn on the field."
                                                 : "It is drawn when the wave is next shown.";
}

void MapInterface::DrawRow(int index) {
  const std::string name = fmt::format("Enemy {}", index + 1);
  bool deleted = false;
  Line([&] {
    Label(name, skin.primary, {kNameWidth, kHeadingHeight});
    Remark(PreviewHint(index), {kHintWidth, kHeadingHeight});
  });
  Line(name, [&] { DrawCourse(index); });
  Line(name, [&] { deleted = DrawWeapons(index); });
  Line(name, [&] { DrawRowButtons(index); });
  // Cut off at the edge of the list, which would scroll sideways for it otherwise.
  Remark(Separator(), {ImGui::GetContentRegionAvail().x, kHeadingHeight},
         skin.muted.WithAlpha(0.35f));
  // Only now, since DrawRowButtons still used `index`, which would be past the end had the last
  // row gone before it.
  if (deleted) editor->DeleteRow(index);
}

void MapInterface::DrawCourse(int index) {
  EW& row = editor->Rows()[index];
  TextField("Sprite", row.sprite_str, Wide(50));
  ChooserButton(kEnemy, index, 75);
  IntegerField("Amount", row.number_str, 75);
  DecimalField("Delay", row.delay_str, 50);
  DecimalField("Spacing", row.timing_str, 75);
  ChooserButton(kPathKind, index, 50);
  ChooserButton(kPath, index, 80);
  DecimalField("Path speed", row.path_str, 80);
  ChooserButton(kLoop, index, 75);
  DecimalField("Loop speed", row.loop_str, 75);
}

bool MapInterface::DrawWeapons(int index) {
  EW& row = editor->Rows()[index];
  ChooserButton(kBullet, index, 75);
  DecimalField("Shot speed", row.bulletSpeed_str, 75);
  DecimalField("Start x", row.column_str, 100);
  DecimalField("Start y", row.row_str, 100);
  if (Button("Add Bullet Way", Wide(100))) row.bws.emplace_back();
  for (size_t way = 0; way < row.bws.size(); ++way) {
    // A way's four controls are 212 wide at an item spacing of 4, from 4 * 50 and the 3 gaps
    // between them.
    KeepTogether(kWayFields * kWayFieldWidth + (kWayFields - 1) * ImGui::GetStyle().ItemSpacing.x);
    Scope(fmt::format("Way {}", way + 1), [&] {
      IntegerField("Shot", row.bws[way].id_str, kWayFieldWidth);
      IntegerField("Chance", row.bws[way].percent_str, kWayFieldWidth);
      DecimalField("Pause", row.bws[way].timeDelay_str, kWayFieldWidth);
      if (Button("X", Wide(kWayFieldWidth), Tone::Danger)) row.bws.erase(row.bws.begin() + way);
    });
  }
  return Button("Xóa", Wide(50), Tone::Danger);
}

void MapInterface::DrawRowButtons(int index) {
  if (Button("Refresh", Wide(75))) editor->onUpdateEnemy(index);
  if (Button("Enable", Wide(75))) editor->onToggleWaypoints(true, index);
  if (Button("Disable", Wide(75))) editor->onToggleWaypoints(false, index);
  if (Button("Copy", Wide(75))) editor->CopyRow(index);
  if (Button("Paste", Wide(75))) editor->PasteRow(index);
}

// Each kind of list has one place to open, so a press in another row moves it there, while lists
// of different kinds can be open at once. The wave is noted along with the row, so that a change
// of wave closes the list instead of leaving it on the same index elsewhere.
void MapInterface::ChooserButton(Choice choice, int index, float width) {
  Chooser& chooser = choosers_[choice];
  const std::string& value = editor->Rows()[index].*chooser.value;
  if (!ValueButton(chooser.title, value, Wide(width), chooser.row == index)) return;
  chooser.wave = editor->currentWave;
  chooser.row = index;
}

void MapInterface::IntegerField(const std::string& title, std::string& text, float width) {
  // The record is made with the same reader, so a dimmed text is just the one that would be
  // replaced by a default.
  TextField(title, text, Wide(width), /*dimmed=*/!ReadInteger(text));
}

void MapInterface::DecimalField(const std::string& title, std::string& text, float width) {
  TextField(title, text, Wide(width), /*dimmed=*/!ReadDecimal(text));
}

void MapInterface::DrawNotice() {
  const MapEditor::Notice& notice = editor->notice;
  const float margin = ImGui::GetStyle().WindowPadding.x;
  // Below the field, in the strip that Field() leaves free, and as wide as the field less a margin
  // on either side.
  ImGui::SetCursorPos({ControlsWidth() + margin, Screen().y - kNoticeHeight + margin / 2});
  Paragraph(notice.text, notice.isFailure ? skin.bad : skin.good,
            Screen().x - ControlsWidth() - 2 * margin);
}

}  // namespace ember::MapEditorContent
