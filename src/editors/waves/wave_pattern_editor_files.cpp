// WavePatternEditor, on wave files: loading, saving, the test flight, and the dialogs about them.
#include "data/state/global.h"
#include "editors/waves/wave_pattern_editor.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "screens/boot/scene_names.h"
#include "screens/pages/ui_server.h"

namespace ember {
namespace {

constexpr float kSaveResultDelay = 0.5f;

struct WaveFile {
  WaveFile(int level, int wave)
      : resource(XMLLevel::ResourcePath(level, wave)),
        path(Engine::Get().Resources().Locate(resource + ".xml")) {}

  // Nothing if it is missing, or if any of it makes no sense.
  std::optional<XMLLevel> Read() const {
    // A missing file and a broken one both come back empty. CoLoadLevelData and Write tell them
    // apart by asking Exists as well.
    std::optional<XMLLevel> level = XMLLevel::LoadFromResources(resource);
    if (!level || ReadDropRules(level->DropRules)) return level;
    LogFailure("{}: \"{}\" is not a list of drop rules", path.string(), level->DropRules);
    return std::nullopt;
  }

  bool Exists() const {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
  }

  // What could not be read was never on the grid, so it is set aside rather than lost.
  bool Write(const XMLLevel& level) const {
    // If the damaged file cannot be set aside, nothing is written over it and the save fails.
    const Problem problem = Exists() && !Read() ? KeepAsDamaged(path) : std::nullopt;
    if (problem) LogFailure("{}", *problem);
    return !problem && level.Save(path);
  }

  std::string resource;
  std::filesystem::path path;
};

}  // namespace

void WavePatternEditor::LoadLevel() {
  Ask(fmt::format("Load data for {} ?", WaveName()), [this] {
    // Runs only after a yes, so a no leaves the current routines going.
    StopAllRoutines();
    StartRoutine(CoLoadLevelData());
  });
}

Routine WavePatternEditor::CoLoadLevelData() {
  EnterEditMode();
  const WaveFile file(currentLevel, currentWave);
  const std::optional<XMLLevel> level = file.Read();
  // Checked before the grid is cleared, so an unreadable file costs the user nothing. A missing
  // file does clear the grid, but leaves the meteor settings and drop rules as they were.
  if (!level && file.Exists()) {
    co_return Tell(fmt::format("{} cannot be read", file.path.filename().string()));
  }

  editorSpawnField->ResetMotions();
  editorSpawnField->ClearMap();
  if (!level) co_return Tell("No data found");

  ShowMeteorSettings(*level);
  // Read has made sure of the rules.
  SetDropRules(ReadDropRules(level->DropRules).value_or(std::vector<DropRule>{}));
  // A wave without units leaves the width and height inputs alone.
  if (!level->Units.empty()) SetMapByData(*level);
  co_await NextFrame();
  Tell(WaveName() + " loaded successfully!");
}

void WavePatternEditor::ShowMeteorSettings(const XMLLevel& level) {
  tgMeteor->SetOn(level.Meteor == 1);
  Show(*inpMeteorCount, level.Count);
  Show(*inpMeteorDuration, level.Duration);
  Show(*inpMeteorSpeed, level.MeteorSpeed);
  Show(*inpMeteorHPBase, level.HPBase);
  ddMeteorStart->SetValue(level.Origin);
}

void WavePatternEditor::SetMapByData(const XMLLevel& level) {
  Show(*inpWidth, level.Width);
  Show(*inpHeight, level.Height);
  for (const XMLUnit& unit : level.Units) {
    const auto entry = editorUnits.find(unit.SpawnName);
    // A unit whose name is not in editorUnits is still passed on, with null for its entry.
    editorSpawnField->SpawnTileUnit(unit,
                                    entry != editorUnits.end() ? entry->second.Get() : nullptr);
  }
}

void WavePatternEditor::SaveLevel() {
  if (currentLevel == 0 || currentWave == 0) {
    // OnTestLevel raises this flag before it calls SaveLevel. Left raised after a refusal, it
    // would make the next plain save start a test flight.
    IsSwitchingToTest = false;
    return Tell(currentLevel == 0 ? "Level not set..." : "Wave not set...");
  }
  Ask(fmt::format("Save/override data for {} ?", WaveName()), [this] {
    EnterEditMode();
    StartRoutine(CoSaveToXML());
  });
  // Added after Ask, which sets up the handler of the No button itself.
  popUp->AddOnButtonNo(*this, [this] { IsSwitchingToTest = false; });
}

// Units are recorded even during a meteor shower, as the switch only hides their menus. The blank
// rule in slot 0 is left out by subspan(1), which needs that slot to exist.
XMLLevel WavePatternEditor::Record() const {
  XMLLevel level{.Width = width,
                 .Height = height,
                 .Meteor = isMeteorShower ? 1 : 0,
                 .Count = meteorSpawnCount,
                 .MeteorSpeed = meteorSpeed,
                 .Duration = meteorDuration,
                 .HPBase = meteorHPBase,
                 .Origin = meteorStart,
                 .DropRules = WriteDropRules(std::span(listDropRules).subspan(1))};
  for (const EditorUnit* unit : editorSpawnField->GetUnits()) level.Units.push_back(unit->Record());
  return level;
}

Routine WavePatternEditor::CoSaveToXML() {
  const bool saved = WaveFile(currentLevel, currentWave).Write(Record());
  const std::string result = saved ? WaveName() + " saved successfully!" : "Saving failed";
  // Leaving the editor would throw away the only copy of the work.
  if (!saved) IsSwitchingToTest = false;
  // The file is already written by now; only the message and the test flight wait.
  co_await Seconds(kSaveResultDelay);
  Tell(result);
  if (saved && IsSwitchingToTest) TestLevel();
}

// The test flight begins at the end of a chain: SaveLevel asks, a yes starts CoSaveToXML, and that
// calls TestLevel once the wave is on disk. A refusal, a no or a failed save lowers the flag
// again.
void WavePatternEditor::OnTestLevel() {
  IsSwitchingToTest = true;
  SaveLevel();
}

void WavePatternEditor::TestLevel() {
  Global::Instance->SetLevel(currentLevel);
  Global::Instance->Wave = currentWave;
  World::Get().LoadSceneInBackground(kBattleScene);
}

void WavePatternEditor::EnterEditMode() {
  // OnEditToggled flips the mode, so calling it with editing already on would turn editing off.
  if (!editorSpawnField->IsEditOn) editorSpawnField->OnEditToggled();
}

std::string WavePatternEditor::WaveName() const {
  return fmt::format("Level {}-{}", currentLevel, currentWave);
}

void WavePatternEditor::Tell(const std::string& result) {
  if (!Global::Instance->Test) UIServer::main->ShowPage(kDialogPage);
  popUp->ShowUp(result, /*isYesNo=*/false, /*isStatus=*/true);
}

void WavePatternEditor::Ask(const std::string& question, std::function<void()> yes) {
  if (!Global::Instance->Test) UIServer::main->ShowPage(kDialogPage);
  popUp->ShowUp(question, /*isYesNo=*/true, /*isStatus=*/false);
  // Hide is registered ahead of the yes action, because that action may show its own message in
  // this same popup, as a load does when the file is missing.
  popUp->SetOnButtonNo(*popUp, &SimplePopup::Hide);
  popUp->SetOnButtonYes(*popUp, &SimplePopup::Hide);
  popUp->AddOnButtonYes(*this, std::move(yes));
}

void WavePatternEditor::AnswerByKey() {
  // A result offers OK alone, so both keys press it. This is read once, before a handler can
  // change which buttons are shown.
  const bool isResult = popUp->btnOK->object->ActiveSelf();
  if (Input::Get().Pressed(Key::Enter)) (isResult ? popUp->btnOK : popUp->btnYes)->onPress();
  if (Input::Get().Pressed(Key::Escape)) (isResult ? popUp->btnOK : popUp->btnNo)->onPress();
}

}  // namespace ember
