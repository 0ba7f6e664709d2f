/*
 * Carries a level between its file, a `Level` record and the texts edited on screen. Load reads
 * the file into a fresh record, keeps it in `myLevel`, and Show spreads it over the texts and
 * rows. SaveLevel goes the other way through ToRecord and Store, which first reads the old file
 * again for the values that have no text. TestLevel loads before it flies, so that the battle gets
 * the stored level.
 */
#include "editors/map/map_editor.h"

#include "data/saves/data_controller.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "data/tables/level_data_controller.h"
#include "editors/map/level_file.h"
#include "editors/map/map_texts.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "screens/boot/scene_names.h"

namespace ember::MapEditorContent {
namespace {

// The bounds hold as long as Endless is the last of the types. kNone, which is -1, fails here, so
// a level is not saved while its type is still being chosen.
bool IsGameType(int value) { return value >= 0 && value <= static_cast<int>(Game_Type::Endless); }

// Boss levels are kept among the endless ones.
std::string ResourceOf(bool campaign, const std::string& level) {
  return (campaign ? "Map/" : "Endless/") + level;
}

// The editor has no text for these, so a file keeps its own.
void KeepUnshown(const Level& stored, Level& level) {
  level.Coin = stored.Coin;
  level.HpIndex = stored.HpIndex;
  level.AttackIndex = stored.AttackIndex;
  level.MoveSpeedIndex = stored.MoveSpeedIndex;
  level.AttackSpeedIndex = stored.AttackSpeedIndex;
  // ToRecord always gives 1 here, so that 1 only reaches a file that is new.
  level.TimeSpawn = stored.TimeSpawn;
}

// A file that does not read could not have been loaded, so its content would be lost unseen. Level
// files are sources of the game, kept in their layout and readable by all.
Problem Store(const std::string& resource, Level level) {
  const Resources& resources = Engine::Get().Resources();
  const std::optional<TextAsset> old = resources.Load(resource);
  if (old) {
    Level stored;
    if (Problem problem = old->ReadInto(stored)) return problem;
    // `level` is this function's own copy, so the values taken from the file do not reach the
    // caller's `myLevel`.
    KeepUnshown(stored, level);
  }
  const std::filesystem::path file = resources.Locate(resource + ".txt");
  // The overload with an error code does not throw, and a folder that cannot be examined counts as
  // missing.
  if (std::error_code error; !is_directory(file.parent_path(), error)) {
    return fmt::format("there is no folder {}", file.parent_path().string());
  }
  return ReplaceFile(file, WriteLevelFile(level, old ? old->text : ""), Durability::OnDisk,
                     Readers::Everyone);
}

void CommitChosenShip() {
  PlayerData& player = DataController::Instance->Player;
  // ShipSelected counts from 1 and the lists from 0, so ship 1 reads entry 0.
  const int ship = Global::Instance->ShipSelected - 1;
  player.currentAircraft =
      Common::CharacterData(ship, player.PlayerAircraftLevels[ship], player.PlayerClass[ship]);
  DataController::Instance->SaveLocal();
}

}  // namespace

void MapEditor::Awake() {
  main = this;
  for (const PathAsset& path : LoadPathAssets("MovePatterns")) movePatterns[path.name] = path;
}

void MapEditor::Start() {
  Global::Instance->Test = true;
  // The test flight may have been left while it was paused.
  Global::Instance->isPause = false;
  Time::SetScale(1);
}

void MapEditor::SaveLevel() {
  if (!ReadInteger(str_level)) return;
  myLevel = ToRecord();
  if (!IsGameType(gameType)) return;

  const std::string resource = ResourceOf(myLevel->Type == GameType::Campaign, str_level);
  notice = {"Saved " + resource};
  if (const Problem problem = Store(resource, *myLevel)) Report("Saving failed: " + *problem);
}

Level MapEditor::ToRecord() const {
  // A placeholder is no number, so it gives the default: "YBoss(20)" becomes 20 and "Boss" becomes
  // 3. The number of waves is counted from the rows and not typed.
  return {.Type = static_cast<GameType>(gameType),
          .Reward = GetRewardInfos(),
          .TimeSpawn = 1,
          .Wave = count(),
          .waves = GetEnemyTypes(),
          .Boss = ReadInteger(str_Boss).value_or(3),
          .WaveBoss = ReadInteger(str_waveBoss).value_or(0),
          .column_b = ReadDecimal(column_b_str).value_or(0),
          .row_b = ReadDecimal(row_b_str).value_or(20),
          .LoopName_b = LoopName_b,
          .speedBoss = ReadDecimal(speedBoss_str).value_or(10)};
}

std::vector<Wave> MapEditor::GetEnemyTypes() const {
  return ConvertEach(ews, [](const std::vector<EW>& rows) {
    return Wave{ConvertEach(rows, convertToEmemyTypes)};
  });
}

std::vector<RewardInfo> MapEditor::GetRewardInfos() const {
  return ConvertEach(rws, convertToRewardInfo);
}

MapEditor::Found MapEditor::Load() {
  if (!ReadInteger(str_level)) return Found::Nothing;
  const std::string resource = ResourceOf(str_gameType == "Campaign", str_level);
  const std::optional<TextAsset> text = Engine::Get().Resources().Load(resource);
  if (!text) {
    notice = {"There is no " + resource, true};
    return Found::Nothing;
  }

  destroyPref();
  // Read into a separate record, so that an unreadable file leaves the texts, the rows and
  // `myLevel` as they were.
  Level level;
  if (const Problem problem = text->ReadInto(level)) {
    Report("Loading failed: " + *problem);
    return Found::Unreadable;
  }
  Show(myLevel.emplace(std::move(level)));
  notice = {"Loaded " + resource};
  return Found::Level;
}

void MapEditor::Show(const Level& level) {
  gameType = static_cast<int>(level.Type);
  str_gameType = NameOf(NamesOf(Game_Type{}), gameType);
  str_Boss = std::to_string(level.Boss);
  str_waveBoss = std::to_string(level.WaveBoss);
  column_b_str = TwoDecimals(level.column_b);
  row_b_str = TwoDecimals(level.row_b);
  LoopName_b = level.LoopName_b;
  speedBoss_str = TwoDecimals(level.speedBoss);
  rws = getListRewards(level.Reward);
  ews = convertToEWs(level.waves);
  // The rows have to be in place by now, since showing a wave rebuilds the preview from them.
  ShowWave(ews.empty() ? kNone : 0);
}

void MapEditor::Reset() {
  rws.clear();
  ews.clear();
  ShowWave(kNone);
  // Not an integer, so saving, loading and testing do nothing until a number is typed.
  str_level = "Level";
  str_gameType = "Campaign";
  gameType = static_cast<int>(Game_Type::Campaign);
  notice = {};
}

void MapEditor::TestLevel() {
  const std::optional<int> number = ReadInteger(str_level);
  if (!number) return;
  const Found found = Load();
  // A number without a file goes on if a record is held from before, but that record is not handed
  // to the tables.
  if (found == Found::Unreadable || !myLevel) return;
  if (!IsGameType(static_cast<int>(myLevel->Type))) return;

  LevelDataController& tables = *LevelDataController::Instance;
  tables.StartLoading();
  Global::Instance->Type = myLevel->Type;
  Global::Instance->SetLevel(std::max(*number, 0));
  // The battle counts endless stages by position, which a gap in their numbers would throw off.
  if (found == Found::Level) tables.levelData = std::make_shared<Level>(*myLevel);
  CommitChosenShip();
  World::Get().LoadScene(kTestBattleScene);
}

void MapEditor::Report(std::string failure) {
  // Logged first, since the next line moves the text away. It is passed as an argument because a
  // message may hold braces, which a format would take for fields.
  LogFailure("{}", failure);
  notice = {std::move(failure), true};
}

void MapEditor::AddWave() {
  ews.emplace_back();
  ShowWave(count() - 1);
  AddNewEnemy(0);
}

void MapEditor::ShowWave(int wave) {
  currentWave = wave;
  onLoadListPathObject();
}

// Needs a current wave. Deleting wave 2 makes 1 current, and deleting 0 leaves 0, where the next
// wave has moved up. When the only one goes, the index stays 0 and HasWave turns false.
void MapEditor::DeleteWave() {
  ews.erase(ews.begin() + currentWave);
  currentWave = std::max(0, currentWave - 1);
}

void MapEditor::CopyRow(int index) {
  currentCopyId = Rows()[index].Clone();
  iCurrentCopy = index;
}

void MapEditor::PasteRow(int index) {
  if (currentCopyId && index != iCurrentCopy) Rows()[index] = *currentCopyId;
  currentCopyId.reset();
}

}  // namespace ember::MapEditorContent
