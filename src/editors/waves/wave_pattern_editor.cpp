/*
 * Starts the wave editor, fills its choosers and unit palette, and turns keys and buttons into
 * actions on the selected units. Start loads the patterns, then binds the controls, then builds
 * the palette, and last starts the routine that loads the level. The current values link the
 * parts: control handlers store them, SetCurrentUnit copies them to a newly chosen palette entry,
 * and the weapon and preview buttons read them. Selecting a placed unit goes the other way,
 * writing its data to the controls, whose handlers pass it on.
 */
#include "editors/waves/wave_pattern_editor.h"

#include <fmt/ranges.h>

#include "data/state/global.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "screens/pages/ui_server.h"
#include "weapons/bullets/base_bullet.h"
#include "weapons/object_pool.h"
#include "weapons/patterns/bullet_patterns_controller.h"

namespace ember {
namespace {

// False, and nothing changes, if there is no such option.
bool Choose(Dropdown& chooser, const std::string& option) {
  const std::vector<std::string>& options = chooser.Options();
  const auto found = std::ranges::find(options, option);
  if (found == options.end()) return false;
  chooser.SetValue(static_cast<int>(found - options.begin()));
  return true;
}

// Lets Update ignore the shortcut keys while a text field is being edited, so that an E or Q typed
// there does nothing else.
bool IsTyping() {
  const Object* focus = Pointers::Get().Focus();
  const auto* input = focus != nullptr ? focus->Get<InputField>() : nullptr;
  return input != nullptr && input->IsEditing();
}

const Sprite* PictureOf(const Template& unit) {
  Object& sample = World::Get().Instantiate(unit, nullptr, Vec2(0), /*active=*/false);
  // Each unit template needs a SpriteRenderer on itself or on a child, as the result is used
  // without a check.
  const Sprite* picture = sample.GetInChildren<SpriteRenderer>()->sprite;
  sample.Destroy();
  return picture;
}

}  // namespace

void WavePatternEditor::Start() {
  Global& global = *Global::Instance;
  // Level and wave are read before BindWaveControls, which shows them in their inputs.
  currentLevel = global.Level();
  currentWave = global.Wave;
  global.isEditorMode = true;
  // A test flight may have been left while it was paused.
  global.isPause = false;
  Time::SetScale(1);

  editorSpawnField->SetUp(tileSize, width, height);
  // Runs before the handlers are bound. Filling the choosers later would call Apply, which writes
  // to CurrentEditorUnit, and no entry has been chosen yet.
  LoadPatterns();
  BindWaveControls();
  BindUnitControls();
  BindMeteorControls();
  LoadUnitData();
  StartRoutine(CoLoadLevelData());
}

void WavePatternEditor::LoadPatterns() {
  std::vector<std::string> paths, patterns, bullets;
  for (const PathAsset& path : LoadPathAssets("MovePatterns")) {
    // Of two paths with the same name the first is kept, and the name is listed once.
    if (movePatterns.emplace(path.name, path).second) paths.push_back(path.name);
  }
  BulletPatternsController& shelf = *BulletPatternsController::Instance;
  shelf.LoadBulletData();
  for (const BulletPattern* pattern : shelf.ListBulletPatterns) {
    patterns.push_back(pattern->object->name);
  }
  for (const BaseBullet* bullet : shelf.ListBullets) {
    bullets.push_back(bullet->object->name);
    // Pictures and names are added in the same order, so that one index fits both.
    ddBulletIcons->pictures.push_back(bullet->Avatar());
  }
  ddMovePatterns->SetOptions(std::move(paths));
  ddBulletPatterns->SetOptions(std::move(patterns));
  ddBulletIcons->SetOptions(std::move(bullets));

  // No handler is bound yet to store these, so the first choices are read directly.
  currentMovePattern = ddMovePatterns->Chosen();
  currentBulletPattern = ddBulletPatterns->Chosen();
  currentBulletIcon = ddBulletIcons->Chosen();
  ddBulletIcons->object->SetActive(false);
}

void WavePatternEditor::LoadUnitData() {
  for (const Template* unit : Engine::Get().Catalog().TemplatesIn(kUnitFolder)) {
    auto* entry =
        ObjectPool::Spawn<EditorCollectionUnit>(EditorCollectionUnit::kTemplate, gridUnits);
    entry->SetUp(PictureOf(*unit), unit->name);
    // The map is empty only for the first entry, which becomes the chosen one. The test therefore
    // has to come before the insertion below.
    if (editorUnits.empty()) entry->OnSelected();
    editorUnits[unit->name] = entry;
  }
  StartRoutine(CoResetScrollRects());
}

void WavePatternEditor::ResizeGrid(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  editorSpawnField->SetUp(tileSize, width, height);
  StartRoutine(CoResetScrollRects());
}

Routine WavePatternEditor::CoResetScrollRects() {
  co_await NextFrame();  // Their contents are sized at the end of this one.
  mapTileScroll->SetNormalizedPosition(Vec2(0.5f));
  unitScroll->SetNormalizedPosition(Vec2(0));
}

void WavePatternEditor::Update() {
  // While a dialog is open, keys only answer it and the shortcuts are off.
  if (UIServer::main->currentPage == kDialogPage) {
    AnswerByKey();
  } else if (!IsTyping()) {
    ReadKeys();
  }
  ShowSelection();
}

void WavePatternEditor::ReadKeys() {
  if (Input::Get().Released(Key::E)) editorSpawnField->OnEditToggled();
  if (Input::Get().Released(Key::Q)) OnPreviewAll();
}

void WavePatternEditor::ShowSelection() {
  const std::vector<Ref<EditorUnit>>& selected = editorSpawnField->SelectedUnits;
  if (selected.empty()) {
    txtSelection->text = "Next unit: " + CurrentEditorUnit->Data.SpawnName;
    txtWeapons->text = "Select units to arm or preview them.";
    return;
  }
  // Name and weapons are those of the first selected unit. The others may carry different weapons,
  // which are not shown.
  const BaseUnitData& first = selected.front()->Data;
  txtSelection->text = selected.size() == 1 ? first.SpawnName + " selected"
                                            : fmt::format("{} units selected", selected.size());
  txtWeapons->text = first.Weapons.empty()
                         ? "No weapons"
                         : fmt::format("Weapons: {}", fmt::join(first.Weapons, ", "));
}

// Each entry keeps a move duration and a follow type of its own.
void WavePatternEditor::SetCurrentUnit(EditorCollectionUnit& entry) {
  // The old entry is told before the reference to it is replaced.
  if (CurrentEditorUnit) CurrentEditorUnit->OnDeselected();
  CurrentEditorUnit = entry;
  BaseUnitData& data = entry.Data;
  data.MovePattern = currentMovePattern;
  data.BulletPattern = currentBulletPattern;
  data.BulletID = currentBulletIcon;
  data.BulletSpeed = currentBulletSpeed;
  data.FireRate = currentFireRate;
  data.FireDelay = currentFireDelay;
  data.MoveDelay = currentMoveDelay;
  data.MoveSpeed = currentMoveSpeed;
  data.HP = hp;
  data.Point = point;
  data.SquadState = squadState;
}

// Each control written here runs its handler, so the unit's values also go to the palette entry
// and to all selected units. A move or bullet pattern that is not among the options leaves its
// chooser as it was.
void WavePatternEditor::OnEditUnitSelected(const EditorUnit& unit) {
  const BaseUnitData& data = unit.Data;
  Choose(*ddMovePatterns, data.MovePattern);
  Choose(*ddBulletPatterns, data.BulletPattern);
  // A bullet that is not listed cannot be shown. The handler is then run for the bullet that the
  // chooser already shows, so that the data agrees with the screen.
  if (!Choose(*ddBulletIcons, data.BulletID)) OnBulletIconChanged(ddBulletIcons->Value());
  Show(*inpFireRate, data.FireRate);
  Show(*inpFireDelay, data.FireDelay);
  Show(*inpBulletSpeed, data.BulletSpeed);
  Show(*inpHP, data.HP);
  Show(*inpPoint, data.Point);
  Show(*inpDelay, data.MoveDelay);
  Show(*inpMoveSpeed, data.MoveSpeed);
  Show(*inpDuration, data.MoveDuration);
  Show(*inpFollowType, data.FollowType);
  ddSquadState->SetValue(static_cast<int>(data.SquadState));
}

void WavePatternEditor::OnLevelPlus() {
  // currentLevel is not changed here: the new text runs OnLevelSelected, which stores it. The
  // check keeps the sum from overflowing.
  if (currentLevel < std::numeric_limits<int>::max()) Show(*inpLevel, currentLevel + 1);
}

void WavePatternEditor::OnLevelMinus() {
  // The button stops at level 1.
  if (currentLevel > 1) Show(*inpLevel, currentLevel - 1);
}

void WavePatternEditor::ResetTiles() {
  // Also ends a level load or a scroll reset that is still waiting, as both run as routines of
  // this component.
  StopAllRoutines();
  editorSpawnField->ResetMotions();
  editorSpawnField->ClearMap();
}

void WavePatternEditor::OnApplyBulletPattern() {
  for (EditorUnit* unit : editorSpawnField->SelectedUnits) unit->AddWeapon(currentBulletPattern);
}

void WavePatternEditor::OnRemoveBulletPattern() {
  for (EditorUnit* unit : editorSpawnField->SelectedUnits) unit->RemoveWeapon(currentBulletPattern);
}

void WavePatternEditor::OnPreviewBullet() {
  // The name comes from a chooser filled from the same controller's patterns, so the lookup is
  // expected to find it.
  const BulletPattern& pattern =
      *BulletPatternsController::Instance->FindPattern(currentBulletPattern);
  for (EditorUnit* unit : editorSpawnField->SelectedUnits) {
    unit->PreviewFire(currentBulletPattern, pattern);
  }
}

// Tries the chosen path on the selected units without changing the pattern in their data.
// OnPreviewAll uses each unit's own pattern instead.
void WavePatternEditor::OnPreviewCurrentMove() {
  const auto path = movePatterns.find(currentMovePattern);
  if (path == movePatterns.end()) return;
  for (EditorUnit* unit : editorSpawnField->SelectedUnits) unit->PreviewMove(path->second);
}

void WavePatternEditor::OnPreviewAll() {
  if (!editorSpawnField->IsEditOn) return;
  // Cleared once, before the loop, since each unit flying in adds its own points and those of all
  // units should stay visible together.
  editorSpawnField->ClearMovePoints();
  for (EditorUnit* unit : editorSpawnField->GetUnits()) {
    const auto path = movePatterns.find(unit->Data.MovePattern);
    // A unit whose pattern is not loaded stays where it is.
    if (path != movePatterns.end()) unit->PreviewMove(path->second);
  }
}

}  // namespace ember
