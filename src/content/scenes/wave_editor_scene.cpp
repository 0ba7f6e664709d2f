/*
 * Builds the wave editor: an entry scene that goes on by itself, and the editor scene with a
 * scrolled grid and bars around it. The Add functions create the widgets, store references to them
 * in one shared WavePatternEditor and connect presses to its methods or to the grid's. Their order
 * matters, because some read fields that earlier ones set: AddTools needs editorSpawnField from
 * AddGridView, and AddPalette needs tgMeteor from AddWavePanel.
 */
#include "content/scenes/wave_editor_scene.h"

#include <utility>

#include "battle/field/ui_controller.h"
#include "content/game.h"
#include "content/scenes/shared_pages.h"
#include "content/templates/pooled.h"
#include "content/templates/wave_editor_pieces.h"
#include "content/widgets/dialog.h"
#include "content/widgets/inputs.h"
#include "content/widgets/space_backdrop.h"
#include "data/state/constants.h"
#include "editors/waves/grid_view.h"
#include "editors/waves/wait_scene.h"
#include "editors/waves/wave_pattern_editor.h"
#include "engine/ui/layout.h"
#include "screens/boot/scene_names.h"
#include "weapons/patterns/bullet_patterns_controller.h"

namespace ember {
namespace {

using Editor = WavePatternEditor;

// The bars around the grid: tools, the wave's settings, the units' settings, and the palette.
constexpr Insets kBars{.left = 312, .top = 72, .right = 408, .bottom = 142};
// Each bar is inset by half of this, so two panels side by side end up 3 + 3 = 6 apart.
constexpr float kBarGap = 6;
constexpr float kControl = theme::kMinTouch;
constexpr float kButtonText = 18;
constexpr Color kDesk = Color::Hex(0x0b1230);

constexpr Lettering kNote{
    .size = theme::kSmallText, .color = theme::kMuted, .align = HAlign::Left, .bold = false};

// Fills a panel from the top, a row at a time. Each control takes the next column of its row.
class Form {
 public:
  // A form only keeps its place in the panel while it is being filled. The widgets belong to the
  // panel and stay when the form goes out of scope.
  explicit Form(Object& panel) : panel_(panel) {}

  Text& Title(std::string text) {
    return AddText(NextBand(36), std::move(text), place::Fill(), {24, theme::kText, HAlign::Left});
  }

  void Heading(std::string text) {
    Object& band = NextBand(34);
    AddImage(band, "divider", place::AcrossTop(2, 4));
    AddText(band, std::move(text), place::Fill({.top = 10}), {18, theme::kCyan, HAlign::Left});
  }

  // The height is 22 for each line asked for and is not measured from the text.
  Text& Note(std::string text, int lines = 1) {
    return AddText(NextBand(22 * lines), std::move(text), place::Fill(), kNote);
  }

  Toggle& Switch(std::string caption) {
    return AddToggle(NextBand(kControl), std::move(caption), place::Fill());
  }

  // Number and Chooser put their control into the current row, and there is none until a row has
  // been started. So this has to come before them, and again for each new row.
  void Fields(int columns) { StartRow(columns, kControl + kCaption); }
  // The cell starts below the caption's strip, so the input field can fill it while the caption
  // hangs above.
  InputField& Number(const std::string& caption) {
    Object& cell = AddRect(*row_, "Cell", NextColumn(kCaption));
    AddCaption(cell, caption);
    return AddInputField(cell, caption, "", place::Fill());
  }
  Dropdown& Chooser(const std::string& caption) {
    Dropdown& chooser = AddDropdown(*row_, caption, NextColumn(kCaption));
    AddCaption(*chooser.object, caption);  // As its child, so that it hides with it.
    return chooser;
  }

  // Starts a row for Button just as Fields does for the inputs, but without room for captions.
  void Buttons(int columns) { StartRow(columns, kControl + 2); }
  ButtonWidget Button(std::string caption, Accent accent = Accent::Quiet,
                      std::string_view icon = {}) {
    return AddButton(*row_, std::move(caption), NextColumn(0), {accent, icon, kButtonText});
  }

 private:
  static constexpr float kCaption = 22;
  static constexpr float kSpacing = 6;

  // Hands out the next strip and moves the cursor past it. The first band starts at 14, so after a
  // title of 36 the next one starts at 14 + 36 + 6 = 56.
  Object& NextBand(float height) {
    Object& band = AddRect(panel_, "Row", place::AcrossTop(top_, height, theme::kMargin));
    top_ += height + kSpacing;
    return band;
  }

  // Begins a band and counts its columns from 0 again. Controls that are not added leave their
  // columns empty at the right; the row does not close up.
  void StartRow(int columns, float height) {
    row_ = &NextBand(height);
    columns_ = columns;
    column_ = 0;
  }

  // Each call uses up a column, so controls appear from left to right in the order of the calls. A
  // row started with 3 columns has the places 0 to 2 and takes no more than three controls.
  Placement NextColumn(float top) {
    return place::Column(column_++, columns_, theme::kGap).Inset({.top = top});
  }

  // Placed from -22 to 0 above the control, which is exactly the strip that NextColumn(kCaption)
  // has left free.
  static void AddCaption(Object& below, const std::string& caption) {
    AddText(below, caption, place::AcrossTop(-kCaption, kCaption, 2), kNote);
  }

  Object& panel_;
  Object* row_ = nullptr;
  float top_ = 14;
  int columns_ = 1;
  int column_ = 0;
};

// The world shows wherever the interface leaves a hole, so each bar is solid to its edges.
Object& AddToolBar(Object& canvas, std::string name, const Placement& placement) {
  // The desk covers the whole placement and the panel is drawn inside it. Callers get the inner
  // panel, so their content keeps off the border.
  Image& desk = AddImage(canvas, "", placement, kDesk);
  desk.solid = true;
  return AddPanel(*desk.object, std::move(name), place::FillWithin(kBarGap / 2));
}

void AddOutline(Object& area, Color color) {
  constexpr float kWidth = 3;
  // The edges lie outside the area, so the line covers none of it. Left and right are as high as
  // the area, while top and bottom reach 3 further at both ends and so fill the corners.
  const Placement leftEdge{{0, 0}, {0, 1}, {-kWidth, 0}, {0, 0}};
  const Placement rightEdge{{1, 0}, {1, 1}, {0, 0}, {kWidth, 0}};
  for (const Placement& edge : {leftEdge, rightEdge, place::AcrossTop(-kWidth, kWidth, -kWidth),
                                place::AcrossBottom(-kWidth, kWidth, -kWidth)}) {
    // One order above the grid's lines, so that the lines do not cross the outline.
    OnGrid(AddImage(area, "", edge, color), grid_order::kLines + 1).solid = true;
  }
}

// What the player will see, with a ship for scale.
void AddBattleScreen(Object& scene, float gridPixel) {
  // Divided by the pixel size here and scaled by it on the next line, so the screen covers
  // kBattleScreen.Size() in the world while its children can be laid out in pixels.
  Object& screen = AddRect(scene, "BattleScreen", place::Centre(kBattleScreen.Size() / gridPixel));
  screen.SetLocalScale(gridPixel);
  OnGrid(AddImage(screen, "backdrop1", place::Fill()), grid_order::kScreen).preserveAspect = false;
  OnGrid(AddImage(screen, "ship_1_1", place::Bottom(70, {135, 142}), kWhite.WithAlpha(0.6f)),
         grid_order::kScreen + 1);
  OnGrid(AddText(screen, "Battle screen", place::AcrossBottom(8, 40),
                 {.size = 28, .color = theme::kCyan}),
         grid_order::kLabels);
  AddOutline(screen, theme::kCyan.WithAlpha(0.8f));
}

void AddGridView(Object& scene, Canvas& canvas, Editor& editor) {
  auto& scroll = AddRect(*canvas.object, "View", place::Fill(kBars)).Add<ScrollView>();
  scroll.horizontal = true;
  // The grid component sits on the scroll view's content, because that is the object that takes
  // the touches. It begins with a size of 0.
  scroll.content = RectOf(AddRect(*scroll.object, "Grid", place::Centre(Vec2(0))));
  scroll.content->takesTouches = true;
  auto& grid = scroll.content->object->Add<EditorSpawnField>();
  editor.mapTileScroll = scroll;
  editor.editorSpawnField = grid;

  // The canvas is as high as the battle screen, which makes a tile one unit of the world.
  const float gridPixel = 2 * Constants::CameraSize / canvas.referenceResolution.y;
  AddBattleScreen(scene, gridPixel);
  // The drawn part of the grid lives in the scene and not on the canvas. It has the same scale as
  // the battle screen, so a length in pixels means the same in both.
  Object& field = AddRect(scene, "SpawnField", place::Centre(Vec2(0)));
  field.SetLocalScale(gridPixel);
  GridLines& lines = OnGrid(field.Add<GridLines>(), grid_order::kLines);
  lines.grid = grid;
  lines.color = theme::kMuted.WithAlpha(0.22f);
  // Joins the two halves: the component on the canvas gets the field in the world, with the
  // pointer and the parent object that go with it.
  grid.spawnField = RectOf(field);
  grid.pointer = OnGrid(AddImage(field, "", place::Centre(Vec2(0))), grid_order::kPointer);
  grid.pointer->solid = true;
  grid.GameField = scene.AddChild("GameField");

  auto& camera = scene.AddChild("Camera").Add<GridCamera>();
  // The camera is given both the grid and the scroll view, as the view moves on the canvas while
  // the field is drawn in the world.
  camera.grid = grid;
  camera.scroll = scroll;
}

// Its camera draws nothing: it only defines the conversions between pixels and the world.
void AddPlayfield(Object& scene, Canvas& canvas) {
  auto& playfield = scene.AddChild("Playfield").Add<UIController>();
  playfield.touchCanvas = canvas;
  playfield.UICamera = playfield.object->Add<Camera>();
  playfield.UICamera->orthographicSize = 1;
  playfield.UICamera->SetEnabled(false);
}

// The bar's controls stand in a row from one of its ends, each as wide as it needs, so that a new
// control moves the ones after it. Controls of a group sit close; each group begins further on.
constexpr float kToolHeight = kControl + 2;
constexpr float kBarEnd = 16;
constexpr float kInGroup = 6;
constexpr float kBetweenGroups = 16;

// 0 fills it from the left, 1 from the right, where the last control added stands at the end.
Object& AddToolRow(Object& bar, float align) {
  Object& row = AddRow(bar, place::Fill({kBarEnd, 0, kBarEnd, 0}), kInGroup);
  // The alignment belongs to the row's layout, so the tools themselves are added in the same way
  // for either end.
  row.Get<StackLayout>()->align = align;
  return row;
}

Placement Tool(float width, float height = kToolHeight) { return place::Centre({width, height}); }

// The row already puts 6 on both sides of any entry, so the gap itself is 16 - 2 * 6 = 4 wide and
// the groups stand 6 + 4 + 6 = 16 apart.
void NewGroup(Object& row) { AddRect(row, "Gap", Tool(kBetweenGroups - 2 * kInGroup)); }

void AddTools(Object& canvas, Editor& editor) {
  Object& bar = AddToolBar(canvas, "Tools", place::AcrossTop(0, kBars.top));
  const auto look = [](Accent accent, std::string_view icon) {
    return ButtonLook{accent, icon, kButtonText};
  };
  const Lettering label{.size = 18, .color = theme::kMuted};

  Object& row = AddToolRow(bar, 0);
  AddText(row, "Level", Tool(52), label);
  AddIconButton(row, "Previous level", "icon_minus", Tool(46))
      .OnPress(editor, &Editor::OnLevelMinus);
  editor.inpLevel = AddInputField(row, "Level", "", Tool(76));
  AddIconButton(row, "Next level", "icon_plus", Tool(46)).OnPress(editor, &Editor::OnLevelPlus);
  NewGroup(row);
  AddText(row, "Wave", Tool(56), label);
  editor.inpWave = AddInputField(row, "Wave", "", Tool(76));
  NewGroup(row);
  AddButton(row, "Load", Tool(116), look(Accent::Secondary, "icon_quests"))
      .OnPress(editor, &Editor::LoadLevel);
  AddButton(row, "Save", Tool(116), look(Accent::Secondary, "icon_save"))
      .OnPress(editor, &Editor::SaveLevel);
  NewGroup(row);

  // Follows a field that AddGridView has set, so the grid has to be built before the tools.
  EditorSpawnField& grid = *editor.editorSpawnField;
  const ButtonWidget mode = AddTile(row, "Mode", "button_quiet", Tool(130, 54));
  mode.OnPress(grid, &EditorSpawnField::OnEditToggled);
  // The icon and the text of the mode button are handed to the grid, whose OnEditToggled the
  // button calls. That is why the text is empty here.
  grid.editIcon = AddImage(*mode.face.object, "icon_target", place::Left(14, Vec2(32), 2));
  grid.txtEditState = AddText(*mode.face.object, "", place::Fill({48, 0, 10, 4}), {.size = 17});
  AddButton(row, "Preview all", Tool(170), look(Accent::Quiet, "icon_play"))
      .OnPress(editor, &Editor::OnPreviewAll);
  AddButton(row, "Stop", Tool(116), look(Accent::Quiet, "icon_pause"))
      .OnPress(grid, &EditorSpawnField::ResetMotions);

  // Both rows fill the same bar, and neither makes way for the other. The left one needs 1012 for
  // its 14 entries and 13 * 6 = 78 for the spaces, so 1090; this one needs 160 + 6 + 206 = 372. A
  // new tool has to fit into what the window leaves between them.
  Object& fromRight = AddToolRow(bar, 1);
  AddButton(fromRight, "Clear grid", Tool(160), look(Accent::Danger, "icon_trash"))
      .OnPress(editor, &Editor::ResetTiles);
  AddButton(fromRight, "Test flight", Tool(206), look(Accent::Primary, "icon_hangar"))
      .OnPress(editor, &Editor::OnTestLevel);
}

void AddWavePanel(Object& canvas, Editor& editor) {
  // Runs along the left edge, 312 wide, from 142 above the bottom to 72 below the top. The grid's
  // view is cut out with the same kBars, so changing a value there moves the bar and the view
  // together.
  Form form(AddToolBar(canvas, "Wave settings",
                       {{0, 0}, {0, 1}, {0, kBars.bottom}, {kBars.left, -kBars.top}}));
  form.Title("Wave");
  // AddPalette listens to this switch, so the wave panel has to be built before the palette.
  editor.tgMeteor = form.Switch("Meteor shower");
  form.Fields(2);
  editor.inpWidth = form.Number("Grid width");
  editor.inpHeight = form.Number("Grid height");

  form.Heading("Drop rules");
  form.Fields(1);
  editor.ddDropRules = form.Chooser("Rule (0-0-0 adds a new one)");
  // The caption is a whole phrase, so the object gets a short name of its own.
  editor.ddDropRules->object->name = "Drop rules";
  form.Fields(3);
  editor.inpDropGoal = form.Number("Goal");
  editor.inpDropType = form.Number("Type");
  editor.inpDropItem = form.Number("Item");
  form.Buttons(2);
  form.Button("Set rule", Accent::Secondary).OnPress(editor, &Editor::OnDropRuleAdd);
  form.Button("Delete rule").OnPress(editor, &Editor::OnDropRuleRemove);

  form.Heading("Mouse and keys");
  form.Note(
      "<color=#00FF00>ADD</color>  a click places or removes\n"
      "<color=#EE7700>EDIT</color>  a click selects\n"
      "<b>E</b>  switches the mode\n"
      "<b>Ctrl + click</b>  selects several\n"
      "<b>Ctrl + T</b>  selects all\n"
      "<b>Q</b>  previews all, in EDIT\n"
      "<b>Drag</b> or <b>wheel</b>  scrolls\n"
      "<color=#FF8000>Orange</color> units are above the screen",
      7);
  form.Note("A test flight saves this wave, then\nflies the campaign's level.", 2);
}

void AddUnitMenu(Object& bar, Editor& editor) {
  // The unit menu and the meteor menu fill the same panel, each with a form that starts at the
  // top. The editor holds a reference to both.
  editor.unitMenu = AddRect(bar, "Unit menu");
  Form form(*editor.unitMenu);
  // Empty until something is selected in the running editor; the form just reserves the line and
  // hands over the text.
  editor.txtSelection = form.Title("");
  form.Fields(2);
  editor.inpHP = form.Number("Hit points");
  editor.inpPoint = form.Number("Score");

  form.Heading("Movement");
  form.Fields(2);
  editor.ddMovePatterns = form.Chooser("Move pattern");
  editor.ddSquadState = form.Chooser("Squad state");
  form.Fields(2);
  editor.inpDelay = form.Number("Move delay");
  editor.inpMoveSpeed = form.Number("Move speed");
  form.Fields(2);
  editor.inpDuration = form.Number("Move duration");
  editor.inpFollowType = form.Number("Follow type");
  form.Buttons(1);
  form.Button("Preview move", Accent::Quiet, "icon_play")
      .OnPress(editor, &Editor::OnPreviewCurrentMove);

  form.Heading("Fire");
  form.Fields(2);
  editor.ddBulletPatterns = form.Chooser("Bullet pattern");
  editor.ddBulletIcons = form.Chooser("Bullet");
  form.Fields(3);
  editor.inpFireRate = form.Number("Fire rate");
  editor.inpFireDelay = form.Number("Fire delay");
  editor.inpBulletSpeed = form.Number("Bullet speed");
  form.Buttons(1);
  form.Button("Preview fire", Accent::Quiet, "icon_play").OnPress(editor, &Editor::OnPreviewBullet);
  form.Buttons(2);
  form.Button("Add weapon", Accent::Secondary).OnPress(editor, &Editor::OnApplyBulletPattern);
  form.Button("Remove weapon").OnPress(editor, &Editor::OnRemoveBulletPattern);
  // Reserves two lines, 2 * 22 = 44, for a text that the editor supplies.
  editor.txtWeapons = form.Note("", 2);
}

void AddMeteorMenu(Object& bar, Editor& editor) {
  editor.meteorField = AddRect(bar, "Meteor menu");
  // Starts hidden, or it would lie over the unit menu in the same panel. The controls can still be
  // added while it is switched off.
  editor.meteorField->SetActive(false);
  Form form(*editor.meteorField);
  form.Title("Meteors");
  form.Fields(1);
  editor.ddMeteorStart = form.Chooser("Origin");
  form.Fields(2);
  editor.inpMeteorCount = form.Number("Count");
  editor.inpMeteorDuration = form.Number("Seconds");
  form.Fields(2);
  editor.inpMeteorSpeed = form.Number("Speed");
  editor.inpMeteorHPBase = form.Number("Base hit points");
  form.Buttons(1);
  form.Button("Preview shower", Accent::Secondary, "icon_play")
      .OnPress(editor, &Editor::OnPreviewMeteor);
  form.Note("The meteors come evenly over those seconds.");
}

void AddPalette(Object& canvas, Editor& editor) {
  Object& bar = AddToolBar(canvas, "Palette",
                           place::AcrossBottom(0, kBars.bottom).Inset({.right = kBars.right}));
  auto& scroll = AddRect(bar, "Kinds", place::Fill({12, 6, 12, 6})).Add<ScrollView>();
  scroll.horizontal = true;
  scroll.vertical = false;
  // The row starts with a width of 0 and grows with its content. Its pivot is at the left, so it
  // grows to the right and the first kind stays at the start of the strip.
  editor.gridUnits = AddRow(*scroll.object, place::Left(0, {0, 120}).WithPivot({0, 0.5f}), kBarGap);
  editor.gridUnits->Get<Layout>()->fitContent = true;
  // The scroll view moves the row itself, so its range follows the width that the layout gives the
  // row.
  scroll.content = RectOf(*editor.gridUnits);
  editor.unitScroll = scroll;

  Object& note = *AddText(bar, "A meteor shower has no units. Switch it off to see them again.",
                          place::Fill(), {.color = theme::kMuted, .bold = false})
                      .object;
  note.SetActive(false);
  // The switch's new value goes straight to SetActive, so the note shows while the meteor shower
  // is on. The event comes only with a change, which is why the note is switched off by hand
  // first.
  editor.tgMeteor->onValueChanged.Add(note, &Object::SetActive);
}

SimplePopup& AddEditorDialog(Object& scene) {
  // AddPageServer also brings the shared dialogs and the loading overlay, so this scene needs no
  // AddLoadingOverlay of its own.
  Dialog dialog(AddPageServer(scene), std::string(Editor::kDialogPage),
                {.title = "Wave editor", .size = {500, 280}});
  auto& popup = dialog.page.Add<SimplePopup>();
  popup.txtContent = dialog.Message("");
  dialog.WireButtons(popup);
  return popup;
}

void BuildWaveEditorScene(Object& scene) {
  // No battle is fought here, so nothing is made ahead.
  for (ObjectPool::StartupPool& entry : AddObjectPool(scene).startupPools) entry.size = 0;
  scene.AddChild("BulletPatterns").Add<BulletPatternsController>();
  // The canvas takes its size from the editor's window. AddGridView derives the scale of the world
  // from that height, so another window size also changes how large a grid pixel is.
  Canvas& canvas =
      AddCanvas(scene, "Interface", canvas_order::kScreen, WindowSizeOf(Program::WaveEditor));
  AddPlayfield(scene, canvas);

  // After the canvas, so that the grid starts first.
  auto& editor = scene.AddChild("WavePatternEditor").Add<Editor>();
  Object& screen = *canvas.object;
  AddGridView(scene, canvas, editor);
  AddTools(screen, editor);
  AddWavePanel(screen, editor);
  AddPalette(screen, editor);
  // Reaches down to the bottom of the window, unlike the wave panel on the left. That is why the
  // palette ends 408 before the right edge.
  Object& settings =
      AddToolBar(screen, "Settings", {{1, 0}, {1, 1}, {-kBars.right, 0}, {0, -kBars.top}});
  AddUnitMenu(settings, editor);
  AddMeteorMenu(settings, editor);
  editor.popUp = AddEditorDialog(scene);
}

// Shows just a logo and a title. The WaitScene component is asked for EnterLevelEditor with a
// delay of 0, so no button has to be wired.
void BuildEntryScene(Object& scene) {
  AddSpaceBackdrop(scene);
  Object& screen = *AddCanvas(scene, "Entry").object;
  AddImage(screen, "logo", place::Centre({500, 200}, {0, 110}));
  AddText(screen, "Wave editor", place::Centre({500, 50}, {0, -30}), {.size = theme::kTitleText});
  // There is nothing to choose here, so it goes on by itself.
  screen.Add<WaitScene>().Invoke(&WaitScene::EnterLevelEditor, 0);
}

}  // namespace

// Registers the templates together with both scenes, so a program that calls this once has the
// pieces that the editor is made of as well. The scenes are handed over as builder functions and
// not as finished objects.
void AddWaveEditorScenes(Catalog& catalog) {
  AddWaveEditorTemplates(catalog);
  catalog.AddScene(std::string{kWaveEditorEntryScene}, BuildEntryScene);
  catalog.AddScene(std::string{kWaveEditorScene}, BuildWaveEditorScene);
}

}  // namespace ember
