#include "editors/waves/wave_pattern_editor.h"

#include <fmt/ranges.h>

#include "data/state/global.h"
#include "editors/waves/number_text.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "screens/pages/ui_server.h"
#include "weapons/bullets/base_bullet.h"
#include "weapons/object_pool.h"
#include "weapons/patterns/bullet_patterns_controller.h"

namespace ember {
namespace {

constexpr Color kNotANumber = Color::Hex(0xff6b6b);

// False, and nothing changes, if there is no such option.
bool Choose(Dropdown& chooser, const std::string& option) {
  const std::vector<std::string>& options = chooser.Options();
  const auto found = std::ranges::find(options, option);
  if (found == options.end()) return false;
  chooser.SetValue(static_cast<int>(found - options.begin()));
  return true;
}

bool IsTyping() {
  const Object* focus = Pointers::Get().Focus();
  const auto* input = focus != nullptr ? focus->Get<InputField>() : nullptr;
  return input != nullptr && input->IsEditing();
}

const Sprite* PictureOf(const Template& unit) {
  Object& sample = World::Get().Instantiate(unit, nullptr, Vec2(0), /*active=*/false);
  const Sprite* picture = sample.GetInChildren<SpriteRenderer>()->sprite;
  sample.Destroy();
  return picture;
}

}  // namespace

void WavePatternEditor::Start() {
  Global& global = *Global::Instance;
  currentLevel = global.Level();
  currentWave = global.Wave;
  global.isEditorMode = true;
  // A test flight may have been left while it was paused.
  global.isPause = false;
  Time::SetScale(1);

  editorSpawnField->SetUp(tileSize, width, height);
  LoadPatterns();
  BindWaveControls();
  BindUnitControls();
  BindMeteorControls();
  LoadUnitData();
  StartRoutine(CoLoadLevelData());
}

// Shows the value, and from then on stores each number that the input comes to hold.
template <class Number>
void WavePatternEditor::Bind(InputField& input, Number& value, std::function<void()> then) {
  Show(input, value);
  Text& label = *input.label;
  input.onValueChanged.Add(*this, [&value, &label, usual = label.color,
                                   then = std::move(then)](const std::string& text) {
    const std::optional<Number> number = NumberIn<Number>(text);
    label.color = number ? usual : kNotANumber;
    if (!number) return;
    value = *number;
    if (then) then();
  });
}

template <class Number>
void WavePatternEditor::Bind(InputField& input, Number& value, Number BaseUnitData::*field) {
  Bind(input, value, [this, &value, field] { Apply(field, value); });
}

void WavePatternEditor::Bind(Dropdown& chooser, std::string& value,
                             std::string BaseUnitData::*field) {
  value = chooser.Chosen();
  chooser.onValueChanged.Add(*this, [this, &chooser, &value, field](int) {
    value = chooser.Chosen();
    Apply(field, value);
  });
}

template <class Value>
void WavePatternEditor::Apply(Value BaseUnitData::*field, const Value& value) {
  CurrentEditorUnit->Data.*field = value;
  for (EditorUnit* unit : editorSpawnField->SelectedUnits) unit->Data.*field = value;
}

void WavePatternEditor::BindWaveControls() {
  Bind(*inpLevel, currentLevel);
  Bind(*inpWave, currentWave);
  Bind(*inpWidth, width, [this] { ResizeGrid(); });
  Bind(*inpHeight, height, [this] { ResizeGrid(); });

  Bind(*inpDropGoal, dropGoal);
  Bind(*inpDropType, dropType);
  Bind(*inpDropItem, dropItem);
  SetDropRules({});
  ddDropRules->onValueChanged.Add(*this, &WavePatternEditor::OnDropRuleChanged);
}

void WavePatternEditor::BindUnitControls() {
  Bind(*ddMovePatterns, currentMovePattern, &BaseUnitData::MovePattern);
  Bind(*inpDelay, currentMoveDelay, &BaseUnitData::MoveDelay);
  Bind(*inpMoveSpeed, currentMoveSpeed, &BaseUnitData::MoveSpeed);
  Bind(*inpDuration, currentMoveDuration, &BaseUnitData::MoveDuration);
  Bind(*inpFollowType, currentFollowType, &BaseUnitData::FollowType);
  Bind(*ddBulletPatterns, currentBulletPattern, &BaseUnitData::BulletPattern);
  Bind(*ddBulletIcons, currentBulletIcon, &BaseUnitData::BulletID);
  Bind(*inpFireRate, currentFireRate, &BaseUnitData::FireRate);
  Bind(*inpFireDelay, currentFireDelay, &BaseUnitData::FireDelay);
  Bind(*inpBulletSpeed, currentBulletSpeed, &BaseUnitData::BulletSpeed);
  Bind(*inpHP, hp, &BaseUnitData::HP);
  Bind(*inpPoint, point, &BaseUnitData::Point);

  ddSquadState->SetOptions({"Out", "In", "OutIn"});
  ddSquadState->SetValue(static_cast<int>(squadState));
  ddSquadState->onValueChanged.Add(*this, [this](int index) {
    squadState = static_cast<SquadState>(index);
    Apply(&BaseUnitData::SquadState, squadState);
  });

  // The first pattern fires nothing, so it needs no bullet.
  ddBulletIcons->object->SetActive(false);
  ddBulletPatterns->onValueChanged.Add(
      *this, [this](int index) { ddBulletIcons->object->SetActive(index != 0); });
}

void WavePatternEditor::BindMeteorControls() {
  Bind(*inpMeteorCount, meteorSpawnCount);
  Bind(*inpMeteorDuration, meteorDuration);
  Bind(*inpMeteorSpeed, meteorSpeed);
  Bind(*inpMeteorHPBase, meteorHPBase);
  ddMeteorStart->SetOptions({"Top", "Left", "Right"});
  ddMeteorStart->onValueChanged.Add(*this, [this](int index) { meteorStart = index; });
  tgMeteor->onValueChanged.Add(*this, &WavePatternEditor::OnMeteorChanged);
}

void WavePatternEditor::LoadPatterns() {
  std::vector<std::string> paths, patterns, bullets;
  for (const PathAsset& path : LoadPathAssets("MovePatterns")) {
    if (movePatterns.emplace(path.name, path).second) paths.push_back(path.name);
  }
  BulletPatternsController& shelf = *BulletPatternsController::Instance;
  shelf.LoadBulletData();
  for (const BulletPattern* pattern : shelf.ListBulletPatterns) {
    patterns.push_back(pattern->object->name);
  }
  for (const BaseBullet* bullet : shelf.ListBullets) {
    bullets.push_back(bullet->object->name);
    ddBulletIcons->pictures.push_back(bullet->Avatar());
  }
  ddMovePatterns->SetOptions(std::move(paths));
  ddBulletPatterns->SetOptions(std::move(patterns));
  ddBulletIcons->SetOptions(std::move(bullets));
}

void WavePatternEditor::LoadUnitData() {
  for (const Template* unit : Engine::Get().Catalog().TemplatesIn(kUnitFolder)) {
    auto* entry =
        ObjectPool::Spawn<EditorCollectionUnit>(EditorCollectionUnit::kTemplate, gridUnits);
    entry->SetUp(PictureOf(*unit), unit->name);
    if (editorUnits.empty()) entry->OnSelected();
    editorUnits[unit->name] = entry;
  }
  StartRoutine(CoResetScrollRects());
}

void WavePatternEditor::ResizeGrid() {
  editorSpawnField->SetUp(tileSize, width, height);
  StartRoutine(CoResetScrollRects());
}

Routine WavePatternEditor::CoResetScrollRects() {
  co_await NextFrame();  // Their contents are sized at the end of this one.
  mapTileScroll->SetNormalizedPosition(Vec2(0.5f));
  unitScroll->SetNormalizedPosition(Vec2(0));
}

void WavePatternEditor::Update() {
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
  const BaseUnitData& first = selected.front()->Data;
  txtSelection->text = selected.size() == 1 ? first.SpawnName + " selected"
                                            : fmt::format("{} units selected", selected.size());
  txtWeapons->text = first.Weapons.empty()
                         ? "No weapons"
                         : fmt::format("Weapons: {}", fmt::join(first.Weapons, ", "));
}

// Each entry keeps a move duration and a follow type of its own.
void WavePatternEditor::SetCurrentUnit(EditorCollectionUnit& entry) {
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

void WavePatternEditor::OnEditUnitSelected(const EditorUnit& unit) {
  const BaseUnitData& data = unit.Data;
  Choose(*ddMovePatterns, data.MovePattern);
  Choose(*ddBulletPatterns, data.BulletPattern);
  if (!Choose(*ddBulletIcons, data.BulletID)) Apply(&BaseUnitData::BulletID, currentBulletIcon);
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
  if (currentLevel < std::numeric_limits<int>::max()) Show(*inpLevel, currentLevel + 1);
}

void WavePatternEditor::OnLevelMinus() {
  if (currentLevel > 1) Show(*inpLevel, currentLevel - 1);
}

void WavePatternEditor::ResetTiles() {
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
  const BulletPattern& pattern =
      *BulletPatternsController::Instance->FindPattern(currentBulletPattern);
  for (EditorUnit* unit : editorSpawnField->SelectedUnits) {
    unit->PreviewFire(currentBulletPattern, pattern);
  }
}

void WavePatternEditor::OnPreviewCurrentMove() {
  const auto path = movePatterns.find(currentMovePattern);
  if (path == movePatterns.end()) return;
  editorSpawnField->ClearMovePoints();
  for (EditorUnit* unit : editorSpawnField->SelectedUnits) unit->PreviewMove(path->second);
}

void WavePatternEditor::OnPreviewAll() {
  if (!editorSpawnField->IsEditOn) return;
  editorSpawnField->ClearMovePoints();
  for (EditorUnit* unit : editorSpawnField->GetUnits()) {
    const auto path = movePatterns.find(unit->Data.MovePattern);
    if (path != movePatterns.end()) unit->PreviewMove(path->second);
  }
}

}  // namespace ember
