/*
 * Drives the level editor as its user would, through named buttons and fields, and compares what
 * it stores with what was typed or shipped. Fill types into the fields, PLAY presses the buttons,
 * Editor reaches the state in memory, and Stored reads the level back from the file, so a test can
 * tell a wrong screen from a wrong save. Saving really overwrites level files, which is why the
 * tests work on a copy of the assets. The flights started by Test Level check that editor and game
 * hand over to each other and back.
 */
#include "editors/map/map_editor.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/game_controller.h"
#include "battle/unit_controller.h"
#include "data/saves/data_controller.h"
#include "editors/copied_assets.h"
#include "editors/map/data_map.h"
#include "editors/map/map_interface.h"
#include "engine/core/world.h"
#include "engine/host/screenshot.h"
#include "engine/render/camera.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/resources.h"
#include "support/file_modes.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace ember::MapEditorContent {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// CopiedAssets comes first among the bases, so the folder is filled before GameTest is given its
// path, and it outlives GameTest on the way out.
class MapEditorTest : protected CopiedAssets, public GameTest {
 protected:
  explicit MapEditorTest(std::optional<Vec2> size = {})
      : GameTest({.assets = assets.Path(), .size = size, .program = Program::MapEditor}) {}

  static MapEditor& Editor() { return *MapEditor::main; }
  static Resources& Store() { return Engine::Get().Resources(); }
  static Level Stored(std::string_view path) { return Store().LoadRecord<Level>(path).value(); }
  static void Put(std::string_view file, std::string_view text) {
    ASSERT_FALSE(ReplaceFile(Store().Locate(file), text));
  }

  // Types each text into the field of that name.
  void Fill(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    for (const auto& [name, text] : fields) PLAY(fmt::format("tap {}\n type {}", name, text));
  }
};

TEST_F(MapEditorTest, ALevelIsAuthoredSavedLoadedAndFlown) {
  PLAY("see Current Wave: -1\n absent Add Enemy\n tap Add Reward\n tap Add Waves");
  Fill({{"Level", "200"},
        {"Boss no.", "1"},
        {"Has boss", "1"},
        {"Boss y", "15.5"},
        {"Boss loop", "Loop18"},
        {"Boss speed", "1"},
        {"Reward 1 Kind", "2"},
        {"Reward 1 Amount", "25"},
        {"Reward 1 Icon", "Gem"},
        {"Enemy 1 Sprite", "1-2"},
        {"Enemy 1 Amount", "3"},
        {"Enemy 1 Path speed", "8"},
        {"Enemy 1 Start x", "3"}});
  PLAY(R"(tap Enemy 1 Path
          tap Path25
          tap Copy Wave
          tap Add Waves
          tap Paste Wave
          tap Enemy 1 Kind
          tap Tiemkich
          tap Add Bullet Way)");
  Fill({{"Enemy 1 Way 1 Pause", "1.5"}, {"Enemy 1 Shot speed", "4"}});
  PLAY("tap Save Map\n see Saved Map/200");

  const Level level = Stored("Map/200");
  ASSERT_EQ(level.waves.size(), 2u);
  EXPECT_EQ(level.Type, GameType::Campaign);
  EXPECT_TRUE(level.EndsWithBoss());
  EXPECT_EQ(WriteJson(level.Reward.at(0)), R"({"id":2,"number":25,"name":"Gem"})");
  // The pasted wave is a copy of its own: changing its kind to Tiemkich gives ID 2 there and
  // leaves ID 1 in the wave it came from.
  EXPECT_EQ(level.waves[0].enemies.at(0).ID, 1);
  EXPECT_EQ(level.waves[1].enemies.at(0).ID, 2);
  EXPECT_EQ(level.waves[1].enemies[0].PathName, "Path25");
  EXPECT_EQ(level.waves[1].enemies[0].BulletWay.at(0).timeDelayAfter, 1.5f);

  // Clearing the editor first makes sure that Gem and Tiemkich can only come from the file.
  PLAY("tap Reset Map\n see Current Wave: -1\n absent Enemy 1");
  Fill({{"Level", "200"}});
  PLAY("tap Load Map\n see Gem\n tap Next Wave\n see Tiemkich\n tap Save Map");
  EXPECT_EQ(WriteJson(Stored("Map/200")), WriteJson(level));

  // Both are compared after the flight, which must not replace the editor's DataMap or leave its
  // winnings in the player's record.
  const DataMap* preloader = DataMap::Instance;
  const int gems = DataController::Instance->Player.TotalDiamond;
  PLAY("set Player.PlayerAircraftLevels.0 5000\n tap Test Level\n until scene == Game1 1");
  EXPECT_LT(Engine::Get().ScreenSize().x, Engine::Get().ScreenSize().y);
  ASSERT_TRUE(driver.WaitFor([] { return GameController::Instance->idBoss == 1; }, 60));
  PLAY("fly 200\n expect state == Win\n until scene == MapEditor 20\n see Current Wave: -1");
  EXPECT_EQ(DataController::Instance->Player.TotalDiamond, gems);

  // Back by Escape, even from the pause page.
  Fill({{"Level", "200"}});
  // The first Escape leaves the flight and sets the paused time running again; the second is
  // pressed in the editor and must not leave it.
  PLAY(R"(tap Test Level
          wait 5
          tap Pause
          expect timescale == 0
          key Escape
          see Add Waves
          expect timescale == 1
          key Escape
          expect scene == MapEditor)");
  EXPECT_EQ(Engine::Get().ScreenSize(), WindowSizeOf(Program::MapEditor));
  EXPECT_EQ(DataMap::Instance, preloader);
}

TEST_F(MapEditorTest, EveryShippedLevelSavesBackToItsOwnText) {
  for (const auto& [folder, type] : {std::pair("Map", "Campaign"), {"EndLess", "Endless"}}) {
    const std::vector<TextAsset> files = Store().LoadAll(folder);
    ASSERT_FALSE(files.empty());
    for (const TextAsset& file : files) {
      SCOPED_TRACE(file.file);
      Editor().str_level = file.name;
      Editor().str_gameType = type;
      Editor().LoadMap();
      driver.Step();
      Editor().SaveLevel();
      EXPECT_EQ(ReadFile(file.file), file.text);
    }
  }
}

TEST_F(MapEditorTest, AChangedFieldChangesItsOwnLineAndEveryoneMayReadTheFile) {
  struct Case {
    std::string_view field;
    std::string_view text;
    std::string_view line;  // The one line that differs afterwards.
  };
  // An enemy is stored on a single line, so changing its amount alters that whole line, while the
  // boss has a line for its number.
  const Case cases[] = {
      {"Boss no.", "4", R"("Boss": 4,)"},
      {"Enemy 1 Amount", "3",
       R"({"ID":1,"IdSprite":"1-1","Type":"PathLoop","PathName":"Path22","LoopName":"Loop4",)"
       R"("MoveSpeedPath":5.5,"Amount":3,"column":-2.04,"row":13,"BulletSpeed":4.42},)"},
  };
  const fs::path file = Store().Locate("Map/1.txt");
  const std::string shipped = ReadFile(file).value();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.field);
    // Puts the shipped text back, so that the change of the case before is not counted again.
    Put("Map/1.txt", shipped);
    Fill({{"Level", "1"}});
    PLAY("tap Load Map\n see Loaded Map/1");
    Fill({{each.field, each.text}});
    {
      const OwnerUmask careful;
      PLAY("tap Save Map\n see Saved Map/1");
    }
    EXPECT_EQ(ModeOf(file), kReadByAll);

    const std::vector<std::string> before = SplitLines(shipped);
    const std::vector<std::string> after = SplitLines(ReadFile(file).value());
    ASSERT_EQ(after.size(), before.size());
    std::vector<std::string> changed;
    for (size_t line = 0; line < after.size(); ++line) {
      if (after[line] != before[line]) changed.push_back(after[line]);
    }
    EXPECT_THAT(changed, ElementsAre(each.line));
  }
}

TEST_F(MapEditorTest, BossAndEndlessLevelsShareOneFolderAndFlyWhateverTheirNumber) {
  Fill({{"Level", "500"}});
  PLAY("tap Add Waves\n tap Type\n tap Save Map");
  EXPECT_FALSE(Store().Load("Map/500")) << "saved while no type was chosen";
  PLAY("tap Type Boss\n tap Save Map");
  EXPECT_EQ(Stored("EndLess/500").Type, GameType::Boss);
  // Boss and Endless both go to the EndLess folder, so the second save with number 500 replaces
  // the first, and no folder named Endless appears.
  PLAY("tap Type\n tap Type Endless\n tap Add Waves\n tap Save Map");
  EXPECT_FALSE(fs::exists(Store().Root() / "Endless"));

  PLAY("tap Test Level\n until scene == Game1 1\n expect Global.Type == Endless");
  EXPECT_EQ(UnitController::Instance->lsAllEnemy.size(), 2u);
  PLAY("wait 5\n tap Pause\n tap Quit\n tap Leave\n see Add Waves");
}

TEST_F(MapEditorTest, AFailedSaveLeavesTheOldFileWhole) {
  const std::string before = Store().Load("Map/1")->text;
  Fill({{"Level", "1"}});
  PLAY("tap Load Map");

  {
    const FullDisk full;
    Editor().SaveLevel();
  }

  PLAY("see Saving failed\n see Enemy 1");
  EXPECT_EQ(Store().Load("Map/1")->text, before);
}

TEST_F(MapEditorTest, AnUnreadableLevelIsNamedAndLeftAlone) {
  const std::string damaged = R"({"waves": [{"enemies": [{"ID": )";
  Put("Map/2.txt", damaged);
  Fill({{"Level", "1"}});
  PLAY("tap Load Map");
  const int waves = Editor().count();

  Fill({{"Level", "2"}});
  for (const char* button : {"Load Map", "Test Level", "Save Map"}) {
    // An old notice could satisfy the next check, since all three name the same file.
    Editor().notice = {};
    PLAY(fmt::format("tap {}\n see Map/2.txt\n wait 0.1\n expect scene == MapEditor", button));
    // The waves of level 1 are still loaded, and saving them under number 2 would overwrite the
    // damaged file, so Save Map has to refuse.
    EXPECT_EQ(Editor().count(), waves);
  }
  EXPECT_EQ(Store().Load("Map/2")->text, damaged);
}

TEST_F(MapEditorTest, AbsurdNumbersNeitherCrashNorHangTheFlight) {
  // The two ends of a 32-bit int and 0 go into the level, the boss and most numbers of the enemy.
  // The flight runs for 7 seconds, and reaching the editor again by Escape is the proof.
  for (const char* number : {"2147483647", "-2147483648", "0"}) {
    Fill({{"Level", number}, {"Has boss", "1"}, {"Boss no.", number}});
    PLAY("tap Add Waves");
    Editor().Rows()[0] = {.enemy_str = "Tiemkich",
                          .number_str = number,
                          .delay_str = number,
                          .timing_str = number,
                          .pathType_str = "PathLoop",
                          .path_str = number,
                          .path_name = "Path1",
                          .loop_str = number,
                          .loop_name = "Loop1",
                          .sprite_str = "2-1",
                          .column_str = number,
                          .row_str = "5",
                          .bws = {{"1", number, number}, {number, number, number}},
                          .bulletSpeed_str = number};
    PLAY("tap Refresh\n tap Save Map\n tap Test Level\n until scene == Game1 1\n wait 7");
    PLAY("key Escape\n see Add Waves");
  }
}

TEST_F(MapEditorTest, ClipboardsAndChoosersWriteOnlyWhereTheyShould) {
  PLAY("tap Add Waves\n tap Add Enemy\n tap Enemy 2 Kind\n tap Boss02\n absent Boss03");
  PLAY("tap Enemy 2 Copy\n tap Enemy 1 Paste");
  EXPECT_EQ(Editor().Rows()[0].enemy_str, "Boss02");

  // Not at the index that it came from, and only once.
  PLAY("tap Enemy 1 Copy\n tap Add Waves\n tap Add Enemy\n tap Enemy 1 Paste\n tap Enemy 2 Paste");
  // The refused paste at Enemy 1 has used up the copy, so Enemy 2 receives nothing either.
  PLAY("absent Boss02");

  // A chooser pushes the rest out of view until it is answered, and closes when its row goes.
  PLAY("tap Enemy 2 Loop\n see Loop19\n absent Current Wave");
  // Rows are counted from 0 here, so this removes Enemy 2, whose loop is being chosen.
  Editor().DeleteRow(1);
  PLAY("absent Loop19\n see Current Wave");
  PLAY("tap Enemy 1 Bullet\n see Shoot2");
  Editor().ShowWave(0);
  PLAY("absent Shoot2\n see Current Wave: 0");

  // A row far down is scrolled to.
  PLAY("tap Add Enemy\n tap Add Enemy\n tap Add Enemy\n tap Enemy 5 Amount\n type 9");
  EXPECT_EQ(Editor().Rows().at(4).number_str, "9");

  // A wave without rows offers no Delete Wave until Add Enemy gives it one, and without waves
  // there is no Add Enemy. Add Waves then starts again with a count of 1.
  PLAY("tap Delete Wave\n see Current Wave: 0\n tap Xóa\n absent Delete Wave\n tap Add Enemy");
  PLAY("tap Delete Wave\n absent Add Enemy\n tap Add Waves");
  EXPECT_EQ(Editor().count(), 1);
}

TEST_F(MapEditorTest, EachRowShowsItsOwnPathAndLoopUpToTheFirstBoss) {
  MapEditor& editor = Editor();
  // Patterns are moved to where they start. Hook begins at the row's start, so (2, 10) makes it
  // (2, 10), (3, 11), (3, 13); Step, stored from (5, 5), is moved to Hook's end and runs from (3,
  // 13) to (4, 13).
  editor.movePatterns["Hook"] = {.wps = {{0, 0}, {1, 1}, {1, 3}}};
  editor.movePatterns["Step"] = {.wps = {{5, 5}, {6, 5}}};
  const EW looping{.path_name = "Hook", .loop_name = "Step", .column_str = "2", .row_str = "10"};
  const EW plain{.path_name = "Hook", .loop_name = "None", .column_str = "0", .row_str = "0"};
  editor.ews = {{looping, plain, EW(), {.enemy_str = "Boss03"}, plain}, {plain}};

  editor.ShowWave(0);
  // The first two rows have a path to draw. The empty row has none, and the boss ends the list
  // before the last row.
  EXPECT_EQ(editor.pathInstances.size(), 2u);
  PLAY("see Give it a Start x and y");
  // Halfway along the second segment, worked out by hand from its control points (2, 10),
  // (3, 11), (3, 13) and (3, 13).
  constexpr Vec2 kMidCurve{3.0625f, 12.0625f};
  // At its middle a Catmull-Rom curve weighs the four points by -1, 9, 9 and -1 sixteenths: x is
  // (-2 + 27 + 27 - 3) / 16 = 3.0625 and y is (-10 + 99 + 117 - 13) / 16 = 12.0625. Both are exact
  // as floats, so they can be compared for equality.
  EXPECT_EQ(editor.PreviewOf(0)->GetDivededPoints(1)[5], kMidCurve);
  const Vec2 onTheLine = [&] {
    driver.Step();
    return Camera::Main()->WorldToScreen(kMidCurve);
  }();
  // Only a drop in green at this pixel proves that the curve was drawn and then hidden.
  const float lit = Screenshot::Take().At(onTheLine).g;
  PLAY("tap DisableWay");
  EXPECT_GT(lit, Screenshot::Take().At(onTheLine).g + 0.3f);
  PLAY("tap Enemy 1 Enable");
  EXPECT_THAT(editor.PreviewOf(0)->Waypoints,
              ElementsAre(Vec2(2, 10), Vec2(3, 11), Vec2(3, 13), Vec2(3, 13), Vec2(4, 13)));
  EXPECT_TRUE(editor.PreviewOf(1)->Waypoints.empty());

  // The object is used again, without the loop of the row that had it before.
  PLAY("tap Next Wave");
  EXPECT_EQ(editor.parentPool->Children().size(), 2u);
  EXPECT_THAT(editor.PreviewOf(0)->Waypoints, ElementsAre(Vec2(0, 0), Vec2(1, 1), Vec2(1, 3)));
  Fill({{"Enemy 1 Start x", "-4"}});
  PLAY("tap Refresh");
  EXPECT_EQ(editor.PreviewOf(0)->Waypoints.at(0), Vec2(-4, 0));
}

// The window that a desktop of 1280 x 1024 makes room for.
class NarrowMapEditorTest : public MapEditorTest {
 protected:
  NarrowMapEditorTest() : MapEditorTest(Vec2(1177, 900)) {}
};

TEST_F(NarrowMapEditorTest, LinesThatDoNotFitWrapAndKeepOffTheField) {
  Fill({{"Level", "1"}});
  PLAY("tap Load Map");
  // Level 1 gives this enemy no bullet ways, so four added and one removed leave three.
  for (int way = 0; way < 4; ++way) PLAY("tap Enemy 1 Add Bullet Way");
  PLAY("tap Enemy 1 Way 4 X\n see Current Wave: 0\n wait 0.1");
  ASSERT_EQ(Editor().Rows()[0].bws.size(), 3u);

  const Rect field = MapInterface::Field();
  for (const auto& [name, area, shown] : World::Get().FindComponent<MapInterface>()->Placements()) {
    // This holds for scrolled-out items too. Below, only the left and right edges are compared,
    // because scrolling may cut an item at the top or bottom.
    EXPECT_TRUE(area.Intersection(field).Empty()) << name << " lies over the field";
    if (shown.Empty()) continue;  // Scrolled out of view.
    EXPECT_TRUE(shown.min.x == area.min.x && shown.max.x == area.max.x) << name << " is cut off";
  }
}

TEST_F(MapEditorTest, AMonkeyBreaksNothing) {
  // Reloading the scene gives each round a new editor. No result is compared after the monkey's
  // input; the test asks only that the game keeps running.
  for (int round = 0; round < 3; ++round) {
    World::Get().LoadScene("MapEditor");
    Fill({{"Level", "3"}});
    PLAY("tap Load Map\n monkey 150");
  }
}

}  // namespace
}  // namespace ember::MapEditorContent
