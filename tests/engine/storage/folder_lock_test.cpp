#include "engine/storage/folder_lock.h"

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"
#include "support/file_modes.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class HeldFolders : public testing::Test {
 protected:
  ~HeldFolders() override {
    for (int number = 2; number <= FolderLock::kMostFolders; ++number)
      fs::remove_all(Beside(number));
  }
  fs::path Wanted() const { return parent.Path() / "home"; }
  fs::path Beside(int number) const { return fmt::format("{}-{}", Wanted().string(), number); }

  TemporaryFolder parent;
};

TEST_F(HeldFolders, AFolderIsHeldByOneAtATimeAndFreedWhenItsHolderGoes) {
  std::optional<FolderLock> first = FolderLock::Take(Wanted());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Folder(), Wanted());
  EXPECT_FALSE(FolderLock::Take(Wanted()));
  EXPECT_FALSE(FolderLock::TakeOrRefuse(Wanted(), "--home"));

  first.reset();
  EXPECT_TRUE(FolderLock::Take(Wanted()));
}

TEST_F(HeldFolders, DeadDraftsGoOnlyWhenTheFolderIsTaken) {
  const fs::path draft = DraftBeside(Wanted() / "bs.gd");
  std::optional<FolderLock> first = FolderLock::Take(Wanted());
  ASSERT_FALSE(ReplaceFile(draft, "half"));  // as a writer that dies before its rename leaves it
  EXPECT_FALSE(FolderLock::Take(Wanted()));
  EXPECT_TRUE(fs::exists(draft)) << "a draft of the holder's";

  first.reset();
  ASSERT_TRUE(FolderLock::Take(Wanted()));
  EXPECT_FALSE(fs::exists(draft));
}

TEST_F(HeldFolders, OthersPlayBesideTheFirstUntilAllAreHeld) {
  std::vector<FolderLock> held;
  for (int number = 1; number <= FolderLock::kMostFolders; ++number) {
    std::optional<FolderLock> lock = FolderLock::TakeOrOneBeside(Wanted(), "EMBERWAKE_HOME");
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->Folder(), number == 1 ? Wanted() : Beside(number));
    held.push_back(std::move(*lock));
  }
  EXPECT_FALSE(FolderLock::TakeOrOneBeside(Wanted(), "EMBERWAKE_HOME"));

  // The first to be let go is the next to be taken.
  held.erase(held.begin() + 2);
  EXPECT_EQ(FolderLock::TakeOrOneBeside(Wanted() / "", "EMBERWAKE_HOME")->Folder(), Beside(3));
}

TEST_F(HeldFolders, AFolderMadeToHoldIsThePlayersAloneWhateverTheUmask) {
  const OpenUmask openUmask;
  std::optional<FolderLock> made = FolderLock::Take(Beside(2));
  ASSERT_TRUE(made);
  EXPECT_EQ(ModeOf(Beside(2)), "700");

  // One that the player made is left as they made it.
  fs::create_directory(Wanted());
  EXPECT_TRUE(FolderLock::Take(Wanted()));
  EXPECT_EQ(ModeOf(Wanted()), "777");
}

TEST(FolderLock, ARefusalNamesTheFolderAndHowToChooseAnother) {
  const std::string line = FolderLock::InUse("/games/emberwake", "EMBERWAKE_HOME");
  EXPECT_THAT(line, HasSubstr("/games/emberwake is in use"));
  EXPECT_THAT(line, HasSubstr("choose another folder with EMBERWAKE_HOME"));
}

}  // namespace
}  // namespace ember
