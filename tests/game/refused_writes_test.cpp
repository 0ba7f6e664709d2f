// The game on a data folder that takes no writes, because it is read-only or its disk is full. It
// must start, play and say why nothing is saved, leave the saves already there as they were, and
// save everything once it can write again.

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "data/saves/data_controller.h"
#include "engine/storage/files.h"
#include "game/holdings.h"
#include "support/game_test.h"

namespace ember {
namespace {

using testing::HasSubstr;

constexpr char kWinLevelOne[] = R"(tap Level 1
                                   until page == SelectLevel_Popup 3
                                   tap Play
                                   until scene == Game 2
                                   fly 300
                                   until page == ResultUI 10
                                   wait 2
                                   hub)";

constexpr char kBuyGold[] = R"(tap Shop
                               tap Gold Pouch
                               tap Yes
                               await 3 REWARD
                               tap OK
                               tap Home)";

// Once, on the menus, in the game's own dialog; and play goes on.
constexpr char kToldNotSaved[] = R"(await 3 Your progress is not being saved: the folder
                                    tap OK)";

// What the process writes to standard error meanwhile, by way of a pipe: files may be refused.
class CapturedErrors {
 public:
  CapturedErrors() {
    int ends[2];
    if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    std::fflush(stderr);
    usual_ = dup(STDERR_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    reader_ = std::thread([this, end = ends[0]] {
      char block[4096];
      while (const ssize_t count = read(end, block, sizeof block)) {
        if (count > 0) text_.append(block, count);
        if (count < 0 && errno != EINTR) break;
      }
      close(end);
    });
  }
  ~CapturedErrors() { Stop(); }

  std::string Stop() {
    if (usual_ >= 0) {
      std::fflush(stderr);
      dup2(usual_, STDERR_FILENO);
      close(std::exchange(usual_, -1));
      reader_.join();
      std::fputs(text_.c_str(), stderr);
    }
    return text_;
  }

 private:
  int usual_ = -1;
  std::thread reader_;
  std::string text_;
};

// Each file of the folder with its content, but for the journals that the database keeps beside
// itself, which it may create empty.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (name.ends_with("-wal") || name.ends_with("-shm")) continue;
    contents[name] = ReadFile(entry.path()).value_or("unreadable");
  }
  return contents;
}

// Refuses writes from its making until `Lift`.
class Refusal {
 public:
  virtual ~Refusal() = default;
  virtual void Lift() = 0;
};

class FullDisk : public Refusal {
 public:
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit full{0, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() override { Lift(); }
  void Lift() override {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit usual_{};
  void (*handler_)(int);
};

// The owner of everything may write anywhere, so it plays as nobody for the while.
class ReadOnlyFolder : public Refusal {
 public:
  static constexpr uid_t kNobody = 65534;

  explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    using std::filesystem::perms;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      permissions(entry, perms::owner_read | perms::group_read | perms::others_read);
    }
    permissions(folder_, perms::owner_read | perms::owner_exec | perms::group_read |
                             perms::group_exec | perms::others_read | perms::others_exec);
    if (geteuid() == 0 && seteuid(kNobody) == 0) asOwner_ = true;
  }
  ~ReadOnlyFolder() override { Lift(); }
  void Lift() override {
    if (std::exchange(asOwner_, false)) {
      EXPECT_EQ(seteuid(0), 0);
    }
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
  }

 private:
  std::filesystem::path folder_;
  bool asOwner_ = false;
};

class RefusedWrites : public testing::TestWithParam<bool> {
 protected:
  std::unique_ptr<Refusal> Refuse() {
    if (GetParam()) return std::make_unique<ReadOnlyFolder>(home.Path());
    return std::make_unique<FullDisk>();
  }
  pilot::Driver Start() {
    return pilot::Driver({.home = home.Path(), .date = DateTime::FromDate(2027, 3, 5)});
  }

  TemporaryFolder home;
};

TEST_P(RefusedWrites, NeitherStopTheGameNorHarmItsSaves) {
  Holdings before;
  {
    pilot::Driver driver = Start();
    PLAY(RichSave());
    PLAY(kWinLevelOne);
    before = HoldingsNow();
  }
  const std::map<std::string, std::string> saved = Contents(home.Path());
  Holdings after;
  {
    CapturedErrors errors;
    std::unique_ptr<Refusal> refusal = Refuse();
    {
      pilot::Driver driver = Start();
      EXPECT_EQ(HoldingsNow(), before);
      PLAY(kToldNotSaved);
      PLAY(kWinLevelOne);
      PLAY(kBuyGold);
      PLAY("absent is not being saved");
      EXPECT_NE(HoldingsNow(), before);
      PLAY("restart");
      EXPECT_EQ(HoldingsNow(), before);
      PLAY(kToldNotSaved);
      PLAY(kBuyGold);
      PLAY("monkey 1000\n hub");
      EXPECT_EQ(Contents(home.Path()), saved);

      // As soon as it can, it saves the whole record, with what it could not save before.
      refusal->Lift();
      PLAY(fmt::format(R"(tap Shop
                          tap Gold Pouch
                          tap Yes
                          await 3 REWARD
                          tap OK
                          await 3 Your progress is being saved again, in {}
                          tap OK
                          tap Home)",
                       home.Path().string()));
      after = HoldingsNow();
    }
    EXPECT_THAT(errors.Stop(),
                HasSubstr("Cannot write " + (home.Path() / DataController::kPlayerFile).string()));
  }
  ASSERT_NE(after, before);
  pilot::Driver driver = Start();
  EXPECT_EQ(HoldingsNow(), after);
}

INSTANTIATE_TEST_SUITE_P(Folders, RefusedWrites, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "ReadOnly" : "FullDisk";
                         });

}  // namespace
}  // namespace ember
