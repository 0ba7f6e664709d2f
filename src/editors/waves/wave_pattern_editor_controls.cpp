// WavePatternEditor, on its inputs and choosers: which handler each has, and where a value goes.
#include "editors/number_text.h"
#include "editors/waves/wave_pattern_editor.h"
#include "engine/core/log.h"

namespace ember {
namespace {

using Editor = WavePatternEditor;

constexpr Color kNotANumber = Color::Hex(0xff6b6b);

}  // namespace

// From then on, the handler gets each number that the input comes to hold. Other texts turn red.
template <class Number>
void WavePatternEditor::Bind(InputField& input, Number shown, void (Editor::*handler)(Number)) {
  // Shown before the handler is added, so that the starting value does not run it. During Start
  // that would resize the grid, or call Apply before a palette entry is chosen.
  Show(input, shown);
  Text& label = *input.label;
  input.onValueChanged.Add(*this,
                           [this, handler, &label, usual = label.color](const std::string& text) {
                             const std::optional<Number> number = NumberIn<Number>(text);
                             label.color = number ? usual : kNotANumber;
                             // A text that is no number, such as "abc", does not reach the
                             // handler, so the last good value stays in force.
                             if (number) (this->*handler)(*number);
                           });
}

void WavePatternEditor::BindWaveControls() {
  Bind(*inpLevel, currentLevel, &Editor::OnLevelSelected);
  Bind(*inpWave, currentWave, &Editor::OnWaveSelected);
  Bind(*inpWidth, width, &Editor::OnWidthChanged);
  Bind(*inpHeight, height, &Editor::OnHeightChanged);

  Bind(*inpDropGoal, dropGoal, &Editor::OnDropGoalChanged);
  Bind(*inpDropType, dropType, &Editor::OnDropTypeChanged);
  Bind(*inpDropItem, dropItem, &Editor::OnDropItemChanged);
  // Done before the handler is added, so that filling the list does not call OnDropRuleChanged.
  SetDropRules({});
  ddDropRules->onValueChanged.Add(*this, &Editor::OnDropRuleChanged);
}

void WavePatternEditor::BindUnitControls() {
  // The order has to match the SquadState enum, because the index is cast to it: choosing "In"
  // gives 1.
  ddSquadState->SetOptions({"Out", "In", "OutIn"});
  // Set while no handler is bound, since Apply needs a current palette entry.
  ddSquadState->SetValue(static_cast<int>(squadState));

  ddMovePatterns->onValueChanged.Add(*this, &Editor::OnMovePatternChanged);
  ddBulletPatterns->onValueChanged.Add(*this, &Editor::OnBulletChanged);
  ddBulletIcons->onValueChanged.Add(*this, &Editor::OnBulletIconChanged);
  ddSquadState->onValueChanged.Add(*this, &Editor::OnSquadStateChanged);
  Bind(*inpFireRate, currentFireRate, &Editor::OnFireRateChanged);
  Bind(*inpFireDelay, currentFireDelay, &Editor::OnFireDelayChanged);
  Bind(*inpBulletSpeed, currentBulletSpeed, &Editor::OnBulletSpeedChanged);
  Bind(*inpHP, hp, &Editor::OnHPChanged);
  Bind(*inpPoint, point, &Editor::OnPointChanged);
  Bind(*inpDelay, currentMoveDelay, &Editor::OnDelayChanged);
  Bind(*inpMoveSpeed, currentMoveSpeed, &Editor::OnMoveSpeedChanged);
  Bind(*inpDuration, currentMoveDuration, &Editor::OnMoveDurationChanged);
  Bind(*inpFollowType, currentFollowType, &Editor::OnFollowTypeChanged);
}

void WavePatternEditor::BindMeteorControls() {
  // The position in this list is what meteorStart holds: 0 for the top, 1 for the left and 2 for
  // the right.
  ddMeteorStart->SetOptions({"Top", "Left", "Right"});

  tgMeteor->onValueChanged.Add(*this, &Editor::OnMeteorChanged);
  ddMeteorStart->onValueChanged.Add(*this, &Editor::OnMeteorStartChanged);
  // Meteor values stay in the editor's own fields and do not pass through Apply, so units are not
  // affected.
  Bind(*inpMeteorCount, meteorSpawnCount, &Editor::OnMeteorCountChanged);
  Bind(*inpMeteorDuration, meteorDuration, &Editor::OnMeteorDurationChanged);
  Bind(*inpMeteorSpeed, meteorSpeed, &Editor::OnMeteorSpeedChanged);
  Bind(*inpMeteorHPBase, meteorHPBase, &Editor::OnMeteorHPBaseChanged);
}

// Stores a value in three places: the editor's own field, the current palette entry and each
// selected unit. With two units selected, a fire rate of 3 reaches the entry and both units, while
// other placed units keep theirs. Weapon children are not touched: they take the new numbers when
// AddWeapon or PreviewFire next loads them. CurrentEditorUnit must be set before this runs.
template <class Value>
void WavePatternEditor::Apply(Value& current, Value BaseUnitData::*field, const Value& value) {
  current = value;
  CurrentEditorUnit->Data.*field = value;
  for (EditorUnit* unit : editorSpawnField->SelectedUnits) unit->Data.*field = value;
}

void WavePatternEditor::OnMovePatternChanged(int index) {
  Apply(currentMovePattern, &BaseUnitData::MovePattern, ddMovePatterns->Options()[index]);
}

void WavePatternEditor::OnBulletChanged(int index) {
  // The first pattern fires nothing, so it needs no bullet.
  ddBulletIcons->object->SetActive(index != 0);
  Apply(currentBulletPattern, &BaseUnitData::BulletPattern, ddBulletPatterns->Options()[index]);
}

// Also called directly by OnEditUnitSelected, with the index already shown, when a unit's bullet
// is not among the options.
void WavePatternEditor::OnBulletIconChanged(int index) {
  Apply(currentBulletIcon, &BaseUnitData::BulletID, ddBulletIcons->Options()[index]);
}

void WavePatternEditor::OnSquadStateChanged(int index) {
  // Relies on the options being listed in the order of the enum.
  Apply(squadState, &BaseUnitData::SquadState, static_cast<SquadState>(index));
}

void WavePatternEditor::OnFireRateChanged(float value) {
  Apply(currentFireRate, &BaseUnitData::FireRate, value);
}

void WavePatternEditor::OnFireDelayChanged(float value) {
  Apply(currentFireDelay, &BaseUnitData::FireDelay, value);
}

void WavePatternEditor::OnBulletSpeedChanged(float value) {
  Apply(currentBulletSpeed, &BaseUnitData::BulletSpeed, value);
}

void WavePatternEditor::OnHPChanged(float value) { Apply(hp, &BaseUnitData::HP, value); }

void WavePatternEditor::OnPointChanged(int value) { Apply(point, &BaseUnitData::Point, value); }

void WavePatternEditor::OnDelayChanged(float value) {
  // The count leaves out the palette entry, which gets the value even when no unit is selected.
  Log("Move delay {} for {} units", value, editorSpawnField->SelectedUnits.size());
  Apply(currentMoveDelay, &BaseUnitData::MoveDelay, value);
}

void WavePatternEditor::OnMoveSpeedChanged(float value) {
  Apply(currentMoveSpeed, &BaseUnitData::MoveSpeed, value);
}

// Unlike the other unit values, this one and the follow type are not copied by SetCurrentUnit. A
// newly chosen entry keeps its own until one of these inputs changes.
void WavePatternEditor::OnMoveDurationChanged(float value) {
  Apply(currentMoveDuration, &BaseUnitData::MoveDuration, value);
}

void WavePatternEditor::OnFollowTypeChanged(int value) {
  Apply(currentFollowType, &BaseUnitData::FollowType, value);
}

}  // namespace ember
