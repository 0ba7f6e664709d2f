// The screen on which one wave of one level is laid out on a grid of tiles. A value that is typed
// or chosen goes to the current palette entry, and to every selected unit.
//
// Writing to a control from code runs its handler just as the user would. Showing a unit, choosing
// a drop rule and loading a wave all rely on that.
#pragma once

#include <fmt/format.h>

#include <map>

#include "editors/waves/drop_rule.h"
#include "editors/waves/editor_collection_unit.h"
#include "editors/waves/editor_spawn_field.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "screens/dialogs/simple_popup.h"
#include "screens/pages/page_names.h"

namespace ember {

class WavePatternEditor : public Component {
 public:
  static constexpr std::string_view kDialogPage = kEditorDialogPage;
  static constexpr std::string_view kUnitFolder = "EnemyUnits";

  static inline Ref<WavePatternEditor> Instance;

  // The wave.
  Ref<InputField> inpLevel, inpWave, inpWidth, inpHeight;
  Ref<InputField> inpDropGoal, inpDropType, inpDropItem;
  Ref<Dropdown> ddDropRules;
  // Units.
  Ref<Dropdown> ddMovePatterns, ddSquadState, ddBulletPatterns, ddBulletIcons;
  Ref<InputField> inpDelay, inpMoveSpeed, inpDuration, inpFollowType;
  Ref<InputField> inpFireRate, inpFireDelay, inpBulletSpeed, inpHP, inpPoint;
  Ref<Text> txtSelection, txtWeapons;
  // The meteor shower.
  Ref<Toggle> tgMeteor;
  Ref<Dropdown> ddMeteorStart;
  Ref<InputField> inpMeteorCount, inpMeteorDuration, inpMeteorSpeed, inpMeteorHPBase;
  // The parts of the screen.
  Ref<EditorSpawnField> editorSpawnField;
  Ref<ScrollView> mapTileScroll, unitScroll;
  Ref<Object> gridUnits, unitMenu, meteorField;
  Ref<SimplePopup> popUp;

  int tileSize = 50;
  Ref<EditorCollectionUnit> CurrentEditorUnit;

  void Awake() override { Instance = this; }
  void Start() override;
  void Update() override;

  static bool IsBatchEdit() { return Input::Get().Held(Key::Control); }
  void SetCurrentUnit(EditorCollectionUnit& entry);
  void OnEditUnitSelected(const EditorUnit& unit);

  // The buttons.
  void OnLevelPlus();
  void OnLevelMinus();
  void ResetTiles();
  void OnApplyBulletPattern();
  void OnRemoveBulletPattern();
  void OnPreviewBullet();
  void OnPreviewCurrentMove();
  void OnPreviewAll();
  void OnPreviewMeteor();
  void OnDropRuleAdd();
  void OnDropRuleRemove();
  void LoadLevel();
  void SaveLevel();
  void OnTestLevel();

 private:
  static void Show(InputField& input, auto number) { input.SetValue(fmt::format("{}", number)); }

  // wave_pattern_editor_controls.cpp: what each input and chooser does.
  void BindWaveControls();
  void BindUnitControls();
  void BindMeteorControls();
  template <class Number>
  void Bind(InputField& input, Number shown, void (WavePatternEditor::*handler)(Number));
  template <class Value>
  void Apply(Value& current, Value BaseUnitData::*field, const Value& value);

  void OnLevelSelected(int value) { currentLevel = value; }
  void OnWaveSelected(int value) { currentWave = value; }
  void OnWidthChanged(int value) { ResizeGrid(value, height); }
  void OnHeightChanged(int value) { ResizeGrid(width, value); }
  void OnDropGoalChanged(int value) { dropGoal = value; }
  void OnDropTypeChanged(int value) { dropType = value; }
  void OnDropItemChanged(int value) { dropItem = value; }
  void OnMeteorStartChanged(int index) { meteorStart = index; }
  void OnMeteorCountChanged(int value) { meteorSpawnCount = value; }
  void OnMeteorDurationChanged(float value) { meteorDuration = value; }
  void OnMeteorSpeedChanged(float value) { meteorSpeed = value; }
  void OnMeteorHPBaseChanged(float value) { meteorHPBase = value; }

  void OnMovePatternChanged(int index);
  void OnBulletChanged(int index);
  void OnBulletIconChanged(int index);
  void OnSquadStateChanged(int index);
  void OnFireRateChanged(float value);
  void OnFireDelayChanged(float value);
  void OnBulletSpeedChanged(float value);
  void OnHPChanged(float value);
  void OnPointChanged(int value);
  void OnDelayChanged(float value);
  void OnMoveSpeedChanged(float value);
  void OnMoveDurationChanged(float value);
  void OnFollowTypeChanged(int value);

  // wave_pattern_editor.cpp: the start, the palette and the keys.
  void LoadPatterns();
  void LoadUnitData();
  void ResizeGrid(int newWidth, int newHeight);
  Routine CoResetScrollRects();
  void ReadKeys();
  void ShowSelection();

  // wave_pattern_editor_extras.cpp: drop rules and the meteor shower.
  void SetDropRules(const std::vector<DropRule>& rules);
  void ListDropRules();
  void OnDropRuleChanged(int index);
  void OnMeteorChanged(bool isOn);
  Routine CoSpawnMeteorites(float delay, int side, Vec2 force);

  // wave_pattern_editor_files.cpp: loading, saving, the test flight and their dialogs.
  Routine CoLoadLevelData();
  void ShowMeteorSettings(const XMLLevel& level);
  void SetMapByData(const XMLLevel& level);
  XMLLevel Record() const;
  Routine CoSaveToXML();
  void TestLevel();
  void EnterEditMode();
  std::string WaveName() const;
  void Tell(const std::string& result);
  void Ask(const std::string& question, std::function<void()> yes);
  void AnswerByKey();

  int currentLevel = 0;
  int currentWave = 0;
  int width = 20;
  int height = 40;
  bool IsSwitchingToTest = false;

  std::string currentMovePattern;
  std::string currentBulletPattern;
  std::string currentBulletIcon;
  float currentFireRate = 0;
  float currentFireDelay = 0;
  float currentBulletSpeed = 0;
  float currentMoveDelay = 0;
  float currentMoveSpeed = 0;
  float currentMoveDuration = 0;
  int currentFollowType = 0;
  SquadState squadState = SquadState::In;
  float hp = 1;
  int point = 1;

  // The first is a placeholder of all zeros. With it chosen, a rule is added and not replaced.
  std::vector<DropRule> listDropRules;
  int currentDropRule = 0;
  int dropGoal = 0;
  int dropType = 0;
  int dropItem = 0;

  bool isMeteorShower = false;
  int meteorSpawnCount = 0;
  int meteorStart = 0;
  float meteorDuration = 0;
  float meteorSpeed = 0;
  float meteorHPBase = 0;

  std::map<std::string, PathAsset> movePatterns;
  std::map<std::string, Ref<EditorCollectionUnit>> editorUnits;
};

}  // namespace ember
