/*
 * Runs the file store, resources, settings and clock against real files, since what they promise
 * is about what stays on disk. Each test on the `Storage` fixture gets a temporary folder of its
 * own, puts files into it, and checks both the answers and the names left behind. A second object
 * on the same path stands for the next run of the game. Some tests destroy the first object
 * beforehand, while others keep it alive to show that its destructor was not needed.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/storage/clock.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/storage/settings.h"
#include "engine/storage/temporary_folder.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Optional;

class Storage : public testing::Test {
 protected:
  std::filesystem::path At(std::string_view name) const { return folder.Path() / name; }
  // The assertion ends only this helper, so a failed write marks the test as failed but the test
  // goes on. Names may hold folders, as in "a/b/deep.txt.5-6.new"; `ReplaceFile` has to make them,
  // because the folder starts empty.
  void Put(std::string_view name, std::string_view text) {
    ASSERT_EQ(ReplaceFile(At(name), text), std::nullopt);
  }
  // The files in the folder and below it, in order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
      if (entry.is_regular_file()) names.push_back(relative(entry.path(), folder.Path()));
    }
    // Directory iteration has no set order, so the names are sorted to let tests compare them with
    // `ElementsAre`.
    std::ranges::sort(names);
    return names;
  }

  TemporaryFolder folder;
};

TEST_F(Storage, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
  Put("save", "old");
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit nearlyFull{10, usual.rlim_max};
  // Passing the size limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error that `ReplaceFile` can report.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  const Problem problem = ReplaceFile(At("save"), std::string(100, 'x'));
  // The limit holds for the whole process, so it is lifted before any check: a failure message
  // sent to a file would hit it too.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_THAT(problem, Optional(HasSubstr("save")));
  EXPECT_EQ(ReadFile(At("save")), "old");
  // No name but "save" means that the failed write also removed its draft.
  EXPECT_THAT(Names(), ElementsAre("save"));
}

// Two writers of one file, in one process or two, must never take each other's drafts.
TEST_F(Storage, WritersSideBySideEachWriteAWholeFile) {
  constexpr int kWriters = 4;
  constexpr int kWrites = 200;
  std::vector<std::thread> writers;
  std::atomic<int> failures{0};
  for (int writer = 0; writer < kWriters; ++writer) {
    // `writer` is captured by value because the loop changes it while the threads run. Writer 0
    // writes 1000 times 'a' and writer 3 writes 4000 times 'd', so both letter and length tell
    // whose file it is.
    writers.emplace_back([&, writer] {
      const std::string content(1000 * (writer + 1), static_cast<char>('a' + writer));
      for (int write = 0; write < kWrites; ++write) {
        if (ReplaceFile(At("save"), content)) ++failures;
      }
    });
  }
  for (std::thread& writer : writers) writer.join();

  EXPECT_EQ(failures, 0);
  const std::string kept = ReadFile(At("save")).value_or("");
  ASSERT_FALSE(kept.empty());
  // Any writer may come last, but the file must be wholly that writer's: one letter throughout,
  // and for 'c' exactly 3000 of them. Mixed drafts would break one check or the other.
  EXPECT_EQ(kept, std::string(kept.size(), kept[0]));
  EXPECT_EQ(kept.size(), 1000u * (kept[0] - 'a' + 1));
  EXPECT_THAT(Names(), ElementsAre("save"));
}

// The first two names go: a real draft, and one of the same form a folder down. The others stay
// because they lack the two numbers before ".new", or, like "a/b/deep.txt.5-6.new", lie two
// folders down.
TEST_F(Storage, OnlyDraftsAreRemovedAsDead) {
  const std::filesystem::path draft = DraftBeside(At("bs.gd"));
  for (const std::string& name :
       {draft.filename().string(), std::string("device/1.secret.77-3.new"), std::string("bs.gd"),
        std::string("notes.new"), std::string("bs.gd.new"), std::string("bs.gd.7-x.new"),
        std::string("a/b/deep.txt.5-6.new")}) {
    Put(name, "x");
  }
  RemoveDeadDrafts(folder.Path());
  EXPECT_THAT(Names(), ElementsAre("a/b/deep.txt.5-6.new", "bs.gd", "bs.gd.7-x.new", "bs.gd.new",
                                   "notes.new"));
}

TEST_F(Storage, ResourcesListInNaturalOrderWhateverTheCase) {
  // Made before the files exist, so it must find what is written after its construction.
  const Resources resources(folder.Path());
  for (const char* name : {"EndLess/10.txt", "EndLess/2.txt", "EndLess/b.xml", "EndLess/A.txt",
                           "EndLess/1.txt.new", "EndLess/deeper.txt/3.txt"}) {
    Put(name, name);
  }
  const auto named = [](const char* name) { return Field(&TextAsset::name, name); };
  // 2 comes before 10 because digits compare as numbers, and A before b whatever the case. The
  // ".new" file, the folder named "deeper.txt" and the file inside it are all left out.
  EXPECT_THAT(resources.LoadAll("endless/"),
              ElementsAre(named("2"), named("10"), named("A"), named("b")));
  EXPECT_THAT(resources.LoadAll("Nowhere"), ElementsAre());

  // This miss must not be remembered, since the same name has to load once the file is saved.
  // `Locate` is given "Endless" while the folder is "EndLess", and both spellings must lead to one
  // file.
  EXPECT_FALSE(resources.Load("EndLess/3"));
  ASSERT_EQ(ReplaceFile(resources.Locate("Endless/3.txt"), "just saved"), std::nullopt);
  EXPECT_EQ(resources.Load("EndLess/3").value().text, "just saved");
}

TEST_F(Storage, AResourcePathCannotLeaveTheRoot) {
  Put("secret.txt", "1");
  Put("root/a.txt", "2");
  const Resources resources(At("root"));
  EXPECT_FALSE(resources.Load("../secret"));
  // Joining an absolute path to a root with `/` discards the root, so this needs refusing just as
  // ".." does. "secret.txt" does exist, so a lookup that got out would find it.
  EXPECT_FALSE(resources.Load(At("secret").string()));
  EXPECT_THAT(resources.LoadAll(".."), ElementsAre());
}

TEST_F(Storage, SettingsOutliveTheProcessInTheirStoredForms) {
  Settings first(At("settings.json"));
  first.SetInt("two", 2);
  first.SetFloat("float", 0.1f);
  first.SetBool("bool", true);
  first.SetIntArray("zeros", {0, 0});
  first.SetIntArray("array", {-1, 256, 7});
  first.SetString("text", "not an array");
  first.Flush();

  const Settings second(At("settings.json"));
  // Compared exactly: the float must come back from the file with no rounding.
  EXPECT_EQ(second.GetFloat("float"), 0.1f);
  EXPECT_EQ(second.GetInt("bool"), 1);
  // The stored 2 is not taken for true, and the default does not step in because the key is
  // present. Only the absent key below gets the default.
  EXPECT_FALSE(second.GetBool("two", true));
  EXPECT_TRUE(second.GetBool("absent", true));
  EXPECT_EQ(second.GetInt("text", 9), 9);
  // An int array is kept as a string, so `GetString` can see its stored form, while a string that
  // is no array reads as an empty one.
  EXPECT_EQ(second.GetString("zeros"), "AQAAAAAAAAAA");
  EXPECT_THAT(second.GetIntArray("array"), ElementsAre(-1, 256, 7));
  EXPECT_THAT(second.GetIntArray("text"), ElementsAre());
}

TEST_F(Storage, EachDamagedSettingsFileIsKeptAside) {
  // The first text is cut short and the second is valid JSON but not an object. Both must give the
  // default of 5, and the second must not overwrite the first one's copy, hence ".damaged.2".
  for (const char* damage : {"{\"a\": ", "[1]"}) {
    Put("settings.json", damage);
    EXPECT_EQ(Settings(At("settings.json")).GetInt("a", 5), 5);
  }
  EXPECT_EQ(ReadFile(At("settings.json.damaged")), "{\"a\": ");
  EXPECT_EQ(ReadFile(At("settings.json.damaged.2")), "[1]");
}

TEST_F(Storage, ASettingsFileFarLargerThanAnyTheGameWritesIsKeptAsideUnread) {
  // Well-formed JSON, so only its size can be the reason that "a" reads as the default 5 and not
  // as 1.
  const std::string huge =
      "{\"a\": 1, \"b\": \"" + std::string(Settings::kLargestFile, 'x') + "\"}";
  Put("settings.json", huge);
  EXPECT_EQ(Settings(At("settings.json")).GetInt("a", 5), 5);
  EXPECT_EQ(ReadFile(At("settings.json.damaged")), huge);
}

TEST_F(Storage, ASettingForThisRunIsReadButTheFileKeepsItsOwn) {
  Put("settings.json", R"({"port": 7000})");
  {
    // There is no `Flush` here: "b" must be on disk by the end of this block. That write must
    // carry the file's own 7000 for "port", not the 41234 in force for this run.
    Settings settings(At("settings.json"));
    settings.SetIntForThisRun("port", 41234);
    settings.SetInt("b", 2);
    EXPECT_EQ(settings.GetInt("port"), 41234);
  }
  const Settings settings(At("settings.json"));
  EXPECT_EQ(settings.GetInt("port"), 7000);
  EXPECT_EQ(settings.GetInt("b"), 2);
}

// What the device's clock says now, as a fresh folder's clock starts.
DateTime DeviceNow() {
  // An empty folder holds no stored moment, so the clock has only the device's to go by.
  const TemporaryFolder fresh;
  return Clock(fresh.Path()).Now();
}

TEST_F(Storage, TheClockRunsOnAcrossDays) {
  Clock clock(folder.Path());
  clock.SetManual(true);
  clock.Set(DateTime::FromDate(3000, 12, 31));
  // A day and half a second from midnight on 31 December 3000 ends just inside 1 January 3001, so
  // day, month and year all turn over.
  clock.Advance(24 * 60 * 60 + 0.5);
  EXPECT_EQ(clock.Now().DayMonthYear(), "1/1/3001");
}

TEST_F(Storage, TheClockNeverGoesBackBetweenRunsUnlessItWasFarAhead) {
  const DateTime device = DeviceNow();
  const DateTime soon = device.AddSeconds(60 * 60);
  // An hour past the longest slip allowed, so this moment must be dropped, whereas `soon`, one
  // hour ahead, must be kept.
  const DateTime farAhead = device.AddSeconds(Clock::kLongestSlip + 60 * 60);
  const struct {
    std::string stored;
    DateTime startsAt;
    bool cameBack = false;
    bool logged = false;
  } kCases[] = {
      {soon.ToString(), soon},
      {soon.ToString() + "\n", soon},  // as an editor saves it
      {soon.ToString() + " \r\n", soon},
      // The device's clock was wrong then, and is right now.
      {farAhead.ToString(), device, true},
      {"rubbish", device, false, true},
      {"", device, false, true},
  };
  for (const auto& [stored, startsAt, cameBack, logged] : kCases) {
    SCOPED_TRACE(stored);
    Put("clock.txt", stored);
    // Capturing starts before the clock is made, so that a complaint from its constructor is
    // caught as well.
    testing::internal::CaptureStderr();
    const Clock clock(folder.Path());
    const DateTime now = clock.Now();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(clock.CameBack(), cameBack);
    EXPECT_EQ(
        log.find("clock.txt holds no moment; the clock goes by the device's") != std::string::npos,
        logged)
        << log;
    // The device's clock is read in whole seconds, so a run in the same second may start a little
    // before the moment that `DeviceNow` saw.
    EXPECT_GE(now.AddSeconds(1), startsAt);
    // A minute's leeway for a slow run, yet far less than the hour that separates `soon` from the
    // device's time, so the two cannot be confused.
    EXPECT_LT(now, startsAt.AddSeconds(60));
  }

  // The next run starts no earlier than this one left off.
  DateTime last;
  {
    Clock clock(folder.Path());
    clock.SetManual(true);
    clock.Set(soon);
    last = clock.Now();
  }
  EXPECT_GE(Clock(folder.Path()).Now(), last);
}

TEST_F(Storage, ARunThatIsKilledStillKeepsTheClockFromGoingBack) {
  // An hour ahead of the device, so a clock that started from the device's time could not pass the
  // check below.
  const DateTime soon = DeviceNow().AddSeconds(60 * 60);
  Engine engine({.home = folder.Path()});
  engine.Clock().SetManual(true);
  engine.Clock().Set(soon);
  // These steps make one minute of frames, which takes the manual clock from `soon` to 60 seconds
  // later. The engine is not destroyed before the check, so the steps themselves must have stored
  // the moment.
  for (int frame = 0; frame < 60 * Time::kFramesPerSecond; ++frame) engine.Step();
  // Read while the engine still runs, as the next run of a killed process would.
  EXPECT_GE(Clock(folder.Path()).Now(), soon.AddSeconds(60));
}

TEST(DateTime, ParsesOnlyRealDates) {
  EXPECT_EQ(DateTime::Parse("1970-01-01")->ticks, 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::Parse("2024-02-29T23:59:59")->DayMonthYear(), "29/2/2024");
  // 2023 is no leap year, unlike 2024 above; the others fail on an empty text, month 13, year 0
  // and hour 24.
  for (const char* text : {"", "2023-02-29", "2024-13-01", "0000-01-01", "2024-01-01T24:00:00"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace ember
