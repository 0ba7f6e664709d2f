/*
 * Drives the wave editor through scripted taps, keys and typed text, then checks the grid, the
 * flying bullets and the saved XML. The fixture works on a copy of the assets, so saves and
 * damaged files stay out of the shipped ones. Many steps depend on the mode that the E key
 * toggles: in ADD mode a click places, replaces or removes a unit, and outside it a click selects.
 * Files written by one step are read by later ones, so the order within a test matters.
 */
#include <gmock/gmock.h>

#include "battle/game_controller.h"
#include "data/saves/data_controller.h"
#include "editors/copied_assets.h"
#include "editors/waves/wave_pattern_editor.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/storage/xml.h"
#include "support/file_modes.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "weapons/meteorite.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Starts on an empty grid of 20 x 22 tiles, in ADD mode, at level 3, wave 2.
class WaveEditor : CopiedAssets, public GameTest {
 protected:
  // CopiedAssets is the first base, so the copy is made before GameTest is given its path.
  WaveEditor() : GameTest({.assets = assets.Path(), .program = Program::WaveEditor}) {}

  void SetUp() override {
    PLAY("until scene == WavePatternEditor 5\n see Level 1-1 loaded successfully!\n tap OK");
    PLAY("tap Next level\n tap Next level");
    Fill({{"Wave", "2"}, {"Grid width", "20"}, {"Grid height", "22"}});
    // An empty wave is saved only to be loaded, which clears the grid; the file is then removed so
    // that a test starts with no Level 3-2 on disk.
    ASSERT_TRUE(XMLLevel().Save(File("3-2")));
    Confirm("Load", "Level 3-2 loaded successfully!");
    fs::remove(File("3-2"));
    PLAY("key E");
  }

  static WavePatternEditor& Editor() { return *WavePatternEditor::Instance; }
  static EditorSpawnField& Grid() { return *EditorSpawnField::Instance; }
  static std::vector<BaseBullet*> Flying() {
    return Grid().GameField->GetAllInChildren<BaseBullet>();
  }

  fs::path File(std::string_view wave) const {
    return assets.Path() / fmt::format("Resources/Levels/Level{}.xml", wave);
  }
  static XMLLevel Saved() { return XMLLevel::LoadFromResources("Levels/Level3-2").value(); }

  void Fill(std::initializer_list<std::pair<const char*, std::string>> inputs) {
    for (const auto& [name, text] : inputs) {
      // Typing adds to what the field holds, so the old text is deleted from its end first.
      PLAY(fmt::format("tap {}\n key End", name));
      while (!Pointers::Get().Focus()->Get<InputField>()->Value().empty()) PLAY("key Backspace");
      PLAY(fmt::format("type {}\n key Enter", text));
    }
  }
  // Takes grid units, 50 to a tile with zero in the middle, so on 20 columns x runs from -500 to
  // 500.
  void Click(Vec2 gridPosition) {
    driver.Tap(Camera::Main()->WorldToScreen(Grid().SpawnPosToWorld(gridPosition)));
  }
  void WithControl(const std::function<void()>& action) {
    Input::Get().ReportKey(Key::Control, true);
    action();
    Input::Get().ReportKey(Key::Control, false);
  }
  // Answers the question that the button asks, and dismisses the result.
  void Confirm(std::string_view button, std::string_view result) {
    PLAY(fmt::format("tap {}\n tap Yes\n wait 0.6\n see {}\n tap OK\n wait 0.3", button, result));
  }
  void Fly() { PLAY("tap Test flight\n tap Yes\n until scene == Game 5\n wait 4"); }
};

TEST_F(WaveEditor, AWaveIsAuthoredSavedReloadedAndFlown) {
  // Clicks snap to the tile they fall in: (-10, 10) lands on the centre (-25, 25), which is saved
  // as axes -1,1, half tiles counted from the middle, and as position 0,-1.5.
  Click({-10, 10});
  Click({60, 10});
  PLAY("tap Bomber");
  Click({110, 460});
  PLAY("key E");
  // Out of ADD mode, the first click selects one Dart and the click with Control adds the other,
  // so the edits below reach both Darts and leave the Bomber as it was.
  Click({-25, 25});
  WithControl([&] { Click({75, 25}); });
  PLAY("see 2 units selected\n tap Move pattern\n tap Path17\n tap Bullet pattern\n tap 3-Fan");
  PLAY("tap Bullet\n tap B4");
  Fill({{"Fire rate", "0.5"}, {"Bullet speed", "4"}, {"Goal", "2"}, {"Type", "1"}, {"Item", "5"}});
  PLAY("tap Preview fire\n wait 0.2\n lint");
  // Two selected units fire three bullets each.
  EXPECT_THAT(Flying(), SizeIs(6));
  PLAY("tap Add weapon\n tap Set rule\n tap Meteor shower\n tap Origin\n tap Right");
  Fill({{"Count", "12"}, {"Seconds", "2.5"}});
  PLAY("lint");
  Confirm("Save", "Level 3-2 saved successfully!");

  const XMLLevel wave = Saved();
  EXPECT_EQ(std::tie(wave.Meteor, wave.Count, wave.Duration, wave.Origin, wave.DropRules),
            std::tuple(1, 12, 2.5f, 2, "2-1-5"));
  ASSERT_THAT(wave.Units, SizeIs(3));
  const auto summary = [](const XMLUnit& unit) {
    return fmt::format("{} {},{} {},{} {} {} {} [{}]", unit.SpawnName, unit.AxisX, unit.AxisY,
                       unit.X, unit.Y, unit.MovePattern, unit.BulletID, unit.FireRate,
                       unit.Weapons);
  };
  EXPECT_EQ(summary(wave.Units[0]), "Dart -1,1 0,-1.5 Path17 B4 0.5 [,3-Fan]");
  EXPECT_EQ(summary(wave.Units[1]), "Bomber 5,19 3,7.5 Loop1 B1 0 []");
  EXPECT_EQ(summary(wave.Units[2]), "Dart 3,1 2,-1.5 Path17 B4 0.5 [,3-Fan]");

  PLAY("tap Clear grid\n tap Meteor shower");
  Confirm("Load", "Level 3-2 loaded successfully!");
  Fly();
  // A test flight saves the wave before it starts, so the file has been written again from the
  // loaded units and must not have drifted.
  EXPECT_EQ(WriteXml(Saved()), WriteXml(wave));
  PLAY("tap Back to editor\n until scene == WavePatternEditor 5\n see Level 3-2 loaded");
  EXPECT_THAT(Grid().GetUnits(), SizeIs(3));
}

TEST_F(WaveEditor, EveryShippedWaveSavesBackUnchangedAndReadableByAll) {
  const std::vector<TextAsset> shipped = Engine::Get().Resources().LoadAll("Levels");
  ASSERT_FALSE(shipped.empty());
  for (const TextAsset& wave : shipped) {
    const std::string name = wave.name.substr(std::strlen("Level"));
    Fill({{"Level", name.substr(0, name.find('-'))}, {"Wave", name.substr(name.find('-') + 1)}});
    Confirm("Load", "loaded successfully!");
    {
      // Holds for this save only: the file must come out as kReadByAll even under this umask.
      const OwnerUmask careful;
      Confirm("Save", "saved successfully!");
    }
    EXPECT_EQ(ReadFile(wave.file), wave.text) << wave.name;
    EXPECT_EQ(ModeOf(wave.file), kReadByAll) << wave.name;
  }
}

TEST_F(WaveEditor, ClicksPlaceReplaceRemoveAndSelect) {
  const auto kinds = [] {
    std::vector<std::string> names;
    for (const EditorUnit* unit : Grid().GetUnits()) names.push_back(unit->Data.SpawnName);
    return names;
  };
  // Twenty columns end at 500, so the click at 510 places nothing. The second click at 125 removes
  // the Dart there, being of the same kind, while a Saw clicked onto the Dart at 75 replaces it.
  for (const float x : {25, 75, 125, 510}) Click({x, 25});
  Click({125, 25});
  PLAY("tap Saw");
  Click({75, 25});
  EXPECT_THAT(kinds(), ElementsAre("Dart", "Saw"));

  // A unit that is removed while selected must not stay in the selection.
  WithControl([&] { PLAY("key T\n see 2 units selected"); });
  Click({75, 25});
  PLAY("see Dart selected\n key E");
  // Once out of ADD mode, a click with Control on a selected unit takes it out of the selection.
  WithControl([&] { Click({25, 25}); });
  EXPECT_THAT(Grid().SelectedUnits, IsEmpty());

  // Letters that are typed into a field are no shortcuts.
  PLAY("tap Score\n key E");
  EXPECT_TRUE(Grid().IsEditOn);
}

TEST_F(WaveEditor, AWeaponBelongsToOneUnitAndATriedOneToNone) {
  Click({25, 25});
  Click({75, 25});
  PLAY("key E");
  Click({25, 25});
  PLAY("tap Bullet pattern\n tap 2-Twin\n tap Add weapon");
  // 5-Wall is fired but never added, so it must not show up among the saved weapons.
  PLAY("tap Bullet pattern\n tap 5-Wall\n tap Preview fire\n wait 0.2\n key E\n wait 0.1");
  EXPECT_THAT(Flying(), IsEmpty()) << "bullets with no speed are cleared away";
  // Back in ADD mode, this new unit must not inherit the weapon of the one edited before.
  Click({125, 25});
  Confirm("Save", "saved successfully!");

  std::map<int, std::string> weapons;
  for (const XMLUnit& unit : Saved().Units) weapons[unit.AxisX] = unit.Weapons;
  EXPECT_EQ(weapons, (std::map<int, std::string>{{1, ",2-Twin"}, {3, ""}, {5, ""}}));
}

TEST_F(WaveEditor, MovePreviewsEndWhereTheSquadStateSays) {
  Click({125, 175});
  PLAY("key E");
  const EditorUnit& unit = *Grid().GetUnits().front();
  // Grid place (125, 175) in world units: 125 / 50 = 2.5, and 175 / 50 = 3.5 plus the 2 by which
  // this grid is raised.
  const Vec2 tile(2.5f, 5.5f);
  const struct {
    const char* state;
    const char* pattern;
    Vec2 end;
  } cases[] = {{"Out", "Path1", {9, 2.5f}},    {"In", "Path17", tile}, {"OutIn", "Path1", tile},
               {"Out", "stay", {tile.x, -10}}, {"In", "stay", tile},   {"OutIn", "stay", tile}};
  Click({125, 175});
  Fill({{"Move speed", "30"}});
  for (const auto& [state, pattern, end] : cases) {
    PLAY(fmt::format("tap Squad state\n tap {}\n tap Move pattern\n tap {}", state, pattern));
    PLAY("key Q\n wait 1");
    // A second after the start a moving unit must still be on its way, which rules out a jump to
    // the end. A staying unit may already be there.
    if (pattern != std::string_view("stay")) {
      EXPECT_GT(glm::distance(unit.Position(), end), 1);
    }
    PLAY("wait 15");
    EXPECT_LT(glm::distance(unit.Position(), end), 0.01f) << state << " " << pattern;
  }
}

TEST_F(WaveEditor, ARelativePatternIsFlownAsOffsetsInEveryState) {
  Click({125, 175});
  EditorUnit& unit = *Grid().GetUnits().front();
  // Offsets count 50 grid units each: from the tile (125, 175), the last point (1, -2) gives (175,
  // 75). The entry gives (125 + 0, 175 - 100) = (125, 75).
  const PathAsset path{.wps = {{0, 0}, {1, -2}}, .pathType = PathType::Linear, .relative = true};
  // A formation entry starts at the first point, (0, -100) on this grid, and adds its tile to that.
  // Each preview starts from the tile, wherever the last one left the unit.
  for (const auto& [state, end] : {std::pair(SquadState::Out, Vec2(175, 75)),
                                   {SquadState::Out, {175, 75}},
                                   {SquadState::In, {125, 75}}}) {
    unit.Data.SquadState = state;
    unit.PreviewMove(path);
    PLAY("wait 1.5");
    EXPECT_LT(glm::distance(unit.object->LocalPosition(), end), 0.5f);
  }
}

TEST_F(WaveEditor, EachValueReachesItsOwnFieldAndASelectedUnitShowsItsOwn) {
  const auto summary = [](const XMLUnit& u) {
    return fmt::format("{} {} {} {} {} {} {} {} {} {}", u.HP, u.Point, u.MoveDelay, u.MoveSpeed,
                       u.MoveDuration, u.FollowType, u.FireRate, u.FireDelay, u.BulletSpeed, u.Y);
  };
  // This unit is placed before the fields are filled and keeps the defaults; the one placed
  // afterwards takes the numbers. They differ from field to field, so a value stored in the wrong
  // place shows.
  Click({25, 25});
  Fill({{"Hit points", "+2"},
        {"Score", "3"},
        {"Move delay", "4"},
        {"Move speed", "5"},
        {"Move duration", "6"}});
  Fill({{"Follow type", "7"}, {"Fire rate", "8"}, {"Fire delay", "9"}, {"Bullet speed", "10"}});
  Click({75, 25});
  PLAY("key E");
  Click({25, 25});
  EXPECT_EQ(Editor().inpBulletSpeed->Value(), "0");

  // Two more rows raise the centre of the grid by one, and the saved positions with it.
  Fill({{"Grid height", "24"}});
  Confirm("Save", "saved successfully!");
  EXPECT_EQ(summary(Saved().Units.at(0)), "1 1 0 0 0 0 0 0 0 -0.5");
  EXPECT_EQ(summary(Saved().Units.at(1)), "2 3 4 5 6 7 8 9 10 -0.5");
}

TEST_F(WaveEditor, DropRulesAreAddedReplacedRemovedAndRefused) {
  const Dropdown& rules = *Editor().ddDropRules;
  PLAY("tap Set rule\n tap Delete rule");
  // A goal has one rule at most, so the second 2 replaces the first, and a negative goal is
  // refused.
  for (const char* goal : {"2", "2", "-1", "3"}) {
    Fill({{"Goal", goal}});
    PLAY("tap Set rule");
  }
  EXPECT_THAT(rules.Options(), ElementsAre("0-0-0", "2-0-0", "3-0-0"));

  PLAY("tap Drop rules\n tap 2-0-0");
  Fill({{"Item", "6"}});
  PLAY("tap Set rule\n tap Drop rules\n tap 3-0-0\n tap Delete rule");
  EXPECT_THAT(rules.Options(), ElementsAre("0-0-0", "2-0-6"));
  // With the chosen rule deleted, the choice falls on the one left before it and the fields
  // follow.
  EXPECT_EQ(rules.Chosen(), "2-0-6");
  EXPECT_EQ(Editor().inpDropItem->Value(), "6");
}

TEST_F(WaveEditor, AShowerSendsItsCountOfMeteorsFromItsSide) {
  PLAY("tap Meteor shower\n tap Preview shower\n wait 1");
  EXPECT_THAT(Flying(), IsEmpty());

  Fill({{"Count", "10"}, {"Seconds", "2"}, {"Speed", "0.5"}});
  // The second tap starts the preview over, so ten meteors fly and not twenty. Three seconds
  // outlast the two in which they are sent.
  PLAY("tap Origin\n tap Left\n tap Preview shower\n tap Preview shower\n wait 3");
  EXPECT_THAT(Flying(), SizeIs(10));
  for (const BaseBullet* meteor : Flying()) {
    EXPECT_NEAR(meteor->Rigid2D->velocity.x, 0.45f, 0.01f);
    EXPECT_NEAR(meteor->Rigid2D->velocity.y, -0.45f, 0.01f);
  }
}

TEST_F(WaveEditor, ARefusedDeclinedOrFailedSaveStartsNoFlight) {
  Click({25, 25});
  // Level 0 counts as not set. Next level then makes it 1, and the wave stays 2, hence Level 1-2.
  Fill({{"Level", "0"}});
  PLAY("tap Test flight\n see Level not set...\n key Enter\n tap Next level");
  Confirm("Save", "Level 1-2 saved successfully!");
  PLAY("tap Test flight\n key Escape");
  Confirm("Save", "Level 1-2 saved successfully!");

  // The file that was there is kept whole.
  const std::optional<std::string> saved = ReadFile(File("1-2"));
  ASSERT_TRUE(saved);
  {
    const FullDisk full;
    PLAY("tap Test flight\n tap Yes");
  }
  PLAY("wait 0.6\n see Saving failed\n tap OK\n wait 2\n expect scene == WavePatternEditor");
  EXPECT_EQ(ReadFile(File("1-2")), saved);

  Fill({{"Wave", "7"}});
  // A directory with something in it takes the file's place, so the save cannot replace it.
  fs::create_directories(File("1-7") / "in the way");
  Confirm("Test flight", "Saving failed");
  PLAY("wait 2\n expect scene == WavePatternEditor");
  EXPECT_THAT(Grid().GetUnits(), SizeIs(1));
}

TEST_F(WaveEditor, AnUnreadableFileIsNamedAndNeverLost) {
  Confirm("Load", "No data found");
  // Loading has left ADD mode even though nothing was found, so E turns it on again before the
  // click.
  PLAY("key E");
  Click({25, 25});
  const std::string badRule = "<Level><DropRules>2--1-5</DropRules></Level>";
  // The first text is broken XML; the second is well-formed, but its rule has a negative number.
  for (const std::string& text : {std::string("<Level><Width>"), badRule}) {
    ASSERT_FALSE(ReplaceFile(File("3-2"), text));
    Confirm("Load", "Level3-2.xml cannot be read");
    EXPECT_EQ(ReadFile(File("3-2")), text);
    EXPECT_THAT(Grid().GetUnits(), SizeIs(1));
  }
  // Saving over a file that cannot be read moves it aside, so the damaged copy holds the last text
  // written, badRule.
  Confirm("Save", "saved successfully!");
  EXPECT_EQ(ReadFile(File("3-2") += ".damaged"), badRule);
}

TEST_F(WaveEditor, AbsurdNumbersDoNoHarm) {
  constexpr int kHuge = std::numeric_limits<int>::max();
  const XMLUnit far{.SpawnName = "Dart",
                    .MovePattern = "Path1",
                    .AxisX = kHuge,
                    .AxisY = -kHuge,
                    .SquadState = 1,
                    .Weapons = "1-Single,1-Single,Unknown"};
  XMLUnit later = far;
  later.SpawnName = "Saw";
  // Both named units share one tile, so the later one takes it, and the unit without a name is
  // dropped.
  const XMLLevel odd{.Width = kHuge, .Height = -4, .Origin = 9, .Units = {far, later, {}}};
  ASSERT_TRUE(odd.Save(File("3-2")));
  Confirm("Load", "loaded successfully!");
  ASSERT_THAT(Grid().GetUnits(), SizeIs(1));
  EXPECT_EQ(Grid().GetUnits()[0]->Data.SpawnName, "Saw");
  PLAY("key Q\n wait 1\n key E");

  for (const char* size : {"2147483647", "-2147483648", "99999999999", "0", "nan"}) {
    Fill({{"Grid width", size}, {"Grid height", size}});
    PLAY("touch 750 400");
  }
  PLAY("tap Meteor shower");
  Fill({{"Count", "2147483647"}, {"Seconds", "-1"}, {"Speed", "3e38"}});
  PLAY("tap Preview shower\n wait 2");

  for (const char* level : {"2147483647", "-3"}) {
    Fill({{"Level", level}});
    Fly();
    PLAY("tap Back to editor\n until scene == WavePatternEditor 5\n tap OK");
  }
}

TEST_F(WaveEditor, EveryWayOutOfAFlightLeadsBackAndEarnsNothing) {
  Fly();
  PLAY("key Escape\n tap Leave\n until scene == WavePatternEditor 5\n tap OK");
  PLAY("expect timescale == 1");

  Fly();
  // A win is forced; even then no stars reach the player's data.
  GameController::Instance->End(GameState::Win);
  PLAY("until scene == WavePatternEditor 5\n see Level 3-2 loaded");
  EXPECT_EQ(DataController::Instance->Data.TotalStar, 0);
}

}  // namespace
}  // namespace ember
