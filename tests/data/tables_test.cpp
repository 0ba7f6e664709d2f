/*
 * Loads stat tables, stages and wave files from a folder of assets that can be edited, then checks
 * the shipped tables for gaps. EditedTables swaps the fixture's engine for one that reads a
 * temporary folder; its tests change files there and load again through StartLoading, Boot or
 * Restart. The ShippedTables tests use the plain fixture and only read.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/records/base_unit_data.h"
#include "data/records/xml_level.h"
#include "engine/render/sprite.h"
#include "engine/storage/resources.h"
#include "support/data_test.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The game's own tables, with levels of the test's, in a folder that the test may change.
class EditedTables : public DataTest {
 protected:
  // The old engine is destroyed before the new one is built, so the two never share the home
  // folder. The tables must be in place before Boot, which reads them.
  void SetUp() override {
    engine.reset();
    engine = std::make_unique<Engine>(EngineConfig{.home = home.Path(), .assets = assets.Path()});
    RestoreTables();
    Boot();
  }

  fs::path At(std::string_view name) const { return assets.Path() / "Resources" / name; }
  void Put(std::string_view name, std::string_view text) {
    // ReplaceFile returns an empty optional on success.
    ASSERT_EQ(ReplaceFile(At(name), text), std::nullopt);
  }
  // Brings back files that were edited or deleted, but doesn't remove files that a test has added.
  // Stages 2 and 10 tell an order by number from an order by text, where 10 would come first.
  void RestoreTables() {
    create_directories(At("Stats"));
    copy(DefaultAssetsFolder() / "Resources/Stats", At("Stats"),
         fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Put("Map/1.txt", R"({"Coin": 101})");
    Put("EndLess/2.txt", R"({"Coin": 202})");
    Put("EndLess/10.txt", R"({"Coin": 210})");
  }

  TemporaryFolder assets;
};

// Levels count from one into the sorted stages: Boss 2 takes the second endless stage, 10.txt,
// with 210 coins. Endless 3 and 0 have no stage, so the 210 stays. Such steps rely on the step
// before them, so the order of the rows matters.
TEST_F(EditedTables, SettingTheLevelLoadsItsRecordOrKeepsTheLastOne) {
  const struct {
    GameType type;
    int level;
    int coin;
  } steps[] = {
      {GameType::Campaign, 2, 101}, {GameType::Boss, 2, 210}, {GameType::Endless, 3, 210},
      {GameType::Endless, 0, 210},  {GameType::Try, 1, 101},
  };
  for (const auto& step : steps) {
    // The type goes first, because SetLevel uses it to choose between the map and the endless
    // stages.
    Global::Instance->Type = step.type;
    Global::Instance->SetLevel(step.level);
    EXPECT_EQ(Tables().levelData->Coin, step.coin) << step.level;
  }
}

TEST_F(EditedTables, ReloadingFindsNewStagesAndSurvivesBrokenOnes) {
  Put("EndLess/3.txt", R"({"Coin": 203})");
  Tables().StartLoading();
  // Stage 3 sorts between 2 and 10, hence index 1.
  EXPECT_EQ(Tables().endLessModeData.at(1)->Coin, 203);
  // Loading again must replace the boss tables and not append to them.
  EXPECT_EQ(Tables().lsBossConfig.size(), 8u);

  Put("EndLess/4.txt", "{");
  Tables().StartLoading();
  // The stages 2, 3 and 10 remain and the engine runs on. At boot a broken stage is fatal, as the
  // next test shows.
  EXPECT_EQ(Tables().endLessModeData.size(), 3u);
  EXPECT_FALSE(engine->IsQuitting());
}

TEST_F(EditedTables, ABrokenTableStopsTheStartAndLeavesTheSavesUntouched) {
  const struct {
    const char* file;
    const char* content;  // null: the file is missing
    const char* named;
    // A second piece of the same message: a line, a count, or a path into the JSON such as /x/1,
    // the second entry of x.
    const char* place;
  } cases[] = {
      {"Stats/DailyMissonStat.txt", nullptr, "DailyMissonStat", "missing"},
      {"Stats/EquipA.txt", "{\n\n oops", "EquipA.txt", "line 3"},
      {"Stats/ModeConfig.txt", R"({"x": [1, "two"]})", "ModeConfig.txt", "/x/1"},
      {"Stats/ModeConfig.txt", R"({"x": [1, 2, 3], "y": [1, 2]})", "ModeConfig.txt", "/y"},
      {"Stats/Player/2 Lancer.txt", "{}", "Lancer.txt", "/listCharacterStarts"},
      {"Stats/BossConfig/7 Revenant.txt", R"({"BossGun": [{}]})", "Revenant.txt", "/BossGun"},
      {"Stats/BossConfig/5 Grappler.txt", R"({"BossGun": [{}, {}, {}, {}, {}]})", "Grappler.txt",
       "6 rows"},
      {"Stats/Enemy/3 Manta.txt", nullptr, "Stats/Enemy", "found 10"},
      {"Stats/Languages/en.txt", nullptr, "Stats/Languages", "\"en\""},
      {"EndLess/2.txt", R"({"waves": 3})", "2.txt", "/waves"},
      {"EndLess", nullptr, "EndLess", "found 0"},
  };
  Restart();
  const auto saves = [&] {
    return std::pair(ReadFile(home.Path() / "bs.gd"), ReadFile(home.Path() / "bs-gds.gd"));
  };
  const auto before = saves();
  // On a new day a normal start has something to change in the saves, such as the daily quests, so
  // unchanged files mean more.
  today = today.AddSeconds(24 * 60 * 60);
  for (const auto& each : cases) {
    // Restoring first leaves each case with a single defect. remove_all also takes whole folders,
    // which the EndLess row needs.
    RestoreTables();
    fs::remove_all(At(each.file));
    if (each.content) Put(each.file, each.content);
    testing::internal::CaptureStderr();
    Boot();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(HasSubstr(each.named), HasSubstr(each.place)));
    EXPECT_NE(engine->ExitStatus(), 0) << each.file;
    // Losing the focus and restarting are both tried while the broken table is still in place;
    // neither may write a save.
    engine->SetFocus(false);
    Restart();
    EXPECT_TRUE(saves() == before) << each.file;
  }
}

TEST_F(EditedTables, WaveFilesRoundTripAndBuildUnits) {
  const std::string path = XMLLevel::ResourcePath(3, 2);
  EXPECT_FALSE(XMLLevel::LoadFromResources(path));

  const XMLLevel wave{.Width = 9, .Units = {{.BulletID = "B1", .HP = 2.5f, .Weapons = ",A,,B"}}};
  // The test has made no Levels folder, so Save has to create it.
  ASSERT_TRUE(wave.Save(At("Levels/Level3-2.xml")));
  EXPECT_THAT(*ReadFile(At("Levels/Level3-2.xml")),
              AllOf(HasSubstr("<Level>"), HasSubstr("<Unit>")));
  const BaseUnitData unit =
      BaseUnitData::From(XMLLevel::LoadFromResources(path).value().Units.at(0));
  // The empty parts of ",A,,B" are dropped. The bullet isn't taken over as written either: B1
  // becomes B5.
  EXPECT_THAT(unit.Weapons, ElementsAre("A", "B"));
  EXPECT_EQ(unit.BulletID, "B5");
  EXPECT_EQ(unit.CurrentHP, 2.5f);

  testing::internal::CaptureStderr();
  // The target lies beneath a file where a folder would have to be, so writing must fail, with a
  // message on stderr.
  EXPECT_FALSE(wave.Save(At("Levels/Level3-2.xml/Level3-3.xml")));
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              AllOf(HasSubstr("Path "), HasSubstr("Level3-3.xml not found")));

  // The file is cut off inside a tag. The load returns nothing, and the optional argument receives
  // a message that names the file.
  Put("Levels/Level3-2.xml", "<Level><Width>");
  std::string problem;
  EXPECT_FALSE(XMLLevel::LoadFromResources(path, &problem));
  EXPECT_THAT(problem, HasSubstr("Level3-2.xml"));
}

using ShippedTables = DataTest;

TEST_F(ShippedTables, EveryEnglishTextIsWritten) {
  const FieldRef texts = Global::Instance->currentLanguage;
  // The fixed count keeps the loop below from passing on an empty list, and has to change whenever
  // a text is added or removed.
  EXPECT_EQ(texts.Members().size(), 158u);
  for (const std::string_view key : texts.Type().memberNames) {
    EXPECT_NE(Global::Instance->currentLanguage.Text(key), "") << key;
  }
}

TEST_F(ShippedTables, EveryQuestCanBeFinishedAndPaid) {
  // Steps are separated by slashes, so "10/20/30" counts as 2. Equal counts mean that each target
  // has its reward.
  const auto steps = [](const std::string& list) { return std::ranges::count(list, '/'); };
  for (const QuestInfo& quest : Tables().dailyQuest.listQuestInfo) {
    EXPECT_THAT((std::array{0, 4, 6, 8}), Contains(quest.type)) << quest.name;
  }
  for (const QuestInfo& quest : Tables().achieQuest.listQuestInfo) {
    EXPECT_THAT((std::array{2, 3, 5, 7, 8, 9, 10, 11}), Contains(quest.type)) << quest.name;
    EXPECT_EQ(steps(quest.reward_add), steps(quest.target_add)) << quest.name;
  }
  for (int row = 1; const QuestInfo& quest : Tables().endLessQuest.listQuestInfo) {
    // The type has to match the position in the list, counted from one.
    EXPECT_EQ(quest.type, row++);
    EXPECT_EQ(steps(quest.reward_add), steps(quest.target_add)) << quest.id;
    EXPECT_EQ(steps(quest.reward_add1), steps(quest.target_add)) << quest.id;
  }
}

TEST_F(ShippedTables, EveryNamedIconIsDrawn) {
  std::vector<std::string> icons;
  for (const ListCharacterBaseData& ship : Tables().lsCharacters) {
    for (const BaseCharacterData& row : ship.listCharacterStarts) {
      icons.push_back(row.Name);
      // Skill 3, for instance, needs a sprite named skill3.
      for (const int skill : row.Skill) icons.push_back(fmt::format("skill{}", skill));
    }
  }
  for (const ListBossModeConfig& boss : Tables().lsBossConfig) {
    for (const BossModeConfig& mode : boss.lsBossConfig) {
      for (const RewardInfo& reward : mode.Reward) icons.push_back(reward.name);
    }
  }
  for (const std::string& icon : icons) EXPECT_TRUE(FindSprite(icon)) << icon;
}

}  // namespace
}  // namespace ember
