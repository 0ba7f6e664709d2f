/*
 * Takes locks on folders under a temporary parent and checks who gets which folder, what a refusal
 * says and which file modes are left behind. Take tries one folder, TakeOrRefuse does so for a
 * folder named by an option, and TakeOrOneBeside goes on to "home-2", "home-3" and so forth up to
 * kMostFolders. A lock lasts as long as its FolderLock object, so a Take whose result is not kept
 * frees the folder again at once. Some tests go on as another user, because file modes do not hold
 * back the owner of everything.
 */
#include "engine/storage/folder_lock.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"
#include "support/another_user.h"
#include "support/file_modes.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A socket bound at the path, as a program that listens there leaves it.
void Listen(const fs::path& path) {
  sockaddr_un address{.sun_family = AF_UNIX};
  // One byte less than the array holds, so the zero that the initializer put at the end stays as
  // the terminator.
  path.string().copy(address.sun_path, sizeof address.sun_path - 1);
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  // Binding is what makes the file at the path. Closing the socket does not remove it, so it stays
  // for the test to run into.
  bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
  close(listener);
}

class HeldFolders : public testing::Test {
 protected:
  ~HeldFolders() override {
    // A test may leave them read-only, which would stop their removal.
    std::error_code missing;
    // This body runs before the parent's own destructor, so the modes are restored in time for the
    // removal. Errors go into a variable that is not read, because most of the folders were not
    // made by the test at hand.
    fs::permissions(parent.Path(), fs::perms::owner_all, fs::perm_options::add, missing);
    for (int number = 2; number <= FolderLock::kMostFolders; ++number) {
      fs::permissions(Beside(number), fs::perms::owner_all, fs::perm_options::add, missing);
      fs::remove_all(Beside(number), missing);
    }
  }
  fs::path Wanted() const { return parent.Path() / "home"; }
  // The number is added to the name itself, so "home" gives "home-2" next to it and not inside it.
  fs::path Beside(int number) const { return fmt::format("{}-{}", Wanted().string(), number); }

  TemporaryFolder parent;
};

TEST_F(HeldFolders, AFolderIsHeldByOneAtATimeAndFreedWhenItsHolderGoes) {
  std::optional<FolderLock> first = FolderLock::Take(Wanted());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Folder(), Wanted());
  // The second attempt comes from the same process, so a lock that merely kept other processes out
  // would not pass.
  EXPECT_FALSE(FolderLock::Take(Wanted()));
  EXPECT_FALSE(FolderLock::TakeOrRefuse(Wanted(), "--home"));

  first.reset();
  EXPECT_TRUE(FolderLock::Take(Wanted()));
}

TEST_F(HeldFolders, DeadDraftsGoOnlyWhenTheFolderIsTaken) {
  const fs::path draft = DraftBeside(Wanted() / "bs.gd");
  std::optional<FolderLock> first = FolderLock::Take(Wanted());
  // ReplaceFile reports a failure by its result, so false means that the file was written.
  ASSERT_FALSE(ReplaceFile(draft, "half"));  // as a writer that dies before its rename leaves it
  EXPECT_FALSE(FolderLock::Take(Wanted()));
  EXPECT_TRUE(fs::exists(draft)) << "a draft of the holder's";

  // Freed first, so that the next Take succeeds. Clearing drafts is tied to that success: a failed
  // Take must leave the files of the holder alone.
  first.reset();
  ASSERT_TRUE(FolderLock::Take(Wanted()));
  EXPECT_FALSE(fs::exists(draft));
}

TEST_F(HeldFolders, OthersPlayBesideTheFirstUntilAllAreHeld) {
  // The locks are kept here, since each would free its folder as soon as it went out of scope.
  // Number 1 is the wanted folder itself, and the numbered names start at 2.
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
  // Index 2 held folder number 3. Erasing it moves the later locks down by one, and they must go
  // on holding their folders. The trailing slash checks that the names beside are still built from
  // "home".
  EXPECT_EQ(FolderLock::TakeOrOneBeside(Wanted() / "", "EMBERWAKE_HOME")->Folder(), Beside(3));
}

TEST_F(HeldFolders, AFolderMadeToHoldIsThePlayersAloneWhateverTheUmask) {
  const OpenUmask openUmask;
  std::optional<FolderLock> made = FolderLock::Take(Beside(2));
  ASSERT_TRUE(made);
  // The mode must come from the program, because this umask would leave the folder open to
  // everyone, as it does with the one below.
  EXPECT_EQ(ModeOf(Beside(2)), "700");

  // One that the player made is left as they made it.
  fs::create_directory(Wanted());
  EXPECT_TRUE(FolderLock::Take(Wanted()));
  EXPECT_EQ(ModeOf(Wanted()), "777");
}

// What may stand in the place of the lock file, for every user.
const struct {
  const char* kind;
  // Puts something other than a plain file at the lock's path. Of the two links, one leads to a
  // place that does not exist and the other to itself.
  void (*make)(const fs::path& lock);
} kNoLockFiles[] = {
    {"it is a link",
     [](const fs::path& lock) { fs::create_symlink(lock.parent_path() / "gone" / "lock", lock); }},
    {"it is a link", [](const fs::path& lock) { fs::create_symlink(lock, lock); }},
    {"it is a socket", [](const fs::path& lock) { Listen(lock); }},
    {"it is a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
    {"it is a FIFO", [](const fs::path& lock) { mkfifo(lock.c_str(), 0600); }},
};

TEST_F(HeldFolders, ALockThatCannotBeTakenIsNeverShared) {
  for (const auto& [kind, make] : kNoLockFiles) {
    SCOPED_TRACE(kind);
    const fs::path lock = Wanted() / FolderLock::kFileName;
    // Each round starts from an empty folder, or the thing left by the round before would be in
    // the way of make.
    fs::remove_all(Wanted());
    fs::create_directories(Wanted());
    make(lock);
    std::string refusal;
    EXPECT_FALSE(FolderLock::Take(Wanted(), &refusal));
    // The refusal names both the path and the kind of thing found there, so the kinds in the table
    // must match its wording.
    EXPECT_THAT(refusal,
                HasSubstr(fmt::format("its lock {} cannot be taken ({})", lock.string(), kind)));
    EXPECT_FALSE(FolderLock::TakeOrRefuse(Wanted(), "--home"));

    // The game plays beside it, and says why.
    std::optional<FolderLock> beside = FolderLock::TakeOrOneBeside(Wanted(), "EMBERWAKE_HOME");
    // This lock goes at the end of the round, which frees "home-2" for the next one.
    ASSERT_TRUE(beside);
    EXPECT_EQ(beside->Folder(), Beside(2));
    EXPECT_THAT(beside->BesideBecause(), HasSubstr(refusal));
    EXPECT_THAT(beside->BesideBecause(), HasSubstr("plays on " + Beside(2).string()));
    EXPECT_FALSE(FolderLock::Take(Wanted())) << "the second game must not share it either";
  }
}

TEST_F(HeldFolders, ALockOfAnotherUsersIsNeverSharedEither) {
  // The other user must be able to make "home-2" in the parent, so the parent is opened to
  // everyone before the switch.
  fs::permissions(parent.Path(), fs::perms::all);
  fs::create_directories(Wanted());
  fs::permissions(Wanted(), fs::perms::all);
  const fs::path lock = Wanted() / FolderLock::kFileName;
  // The lock is freed at once but its file stays behind, owned by the first user and closed to
  // others.
  ASSERT_TRUE(FolderLock::Take(Wanted()));  // left by a run as the owner of everything
  const AsAnotherUser other;
  // Switching may not be possible for whoever runs the tests. Without it the lock file would
  // belong to the same user, and the refusal below would not come.
  if (!other.Switched()) GTEST_SKIP() << "no other user to play as";
  std::string refusal;
  EXPECT_FALSE(FolderLock::Take(Wanted(), &refusal));
  EXPECT_THAT(refusal, HasSubstr("(Permission denied)"));
  std::optional<FolderLock> beside = FolderLock::TakeOrOneBeside(Wanted(), "EMBERWAKE_HOME");
  ASSERT_TRUE(beside);
  EXPECT_EQ(beside->Folder(), Beside(2));
  EXPECT_THAT(beside->BesideBecause(), HasSubstr(lock.string()));
}

// Once it took writes, a second program would take its lock while the first went on without one.
TEST_F(HeldFolders, AReadOnlyFolderWithNoLockIsNeverHeldWithoutOne) {
  fs::permissions(parent.Path(), fs::perms::all);
  fs::create_directories(Wanted());
  // Write is taken from the owner as well as from others. A run that can switch users meets the
  // folder as one of the others, and a run that cannot is most likely its owner, so both find it
  // closed to writes.
  fs::permissions(Wanted(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
  const AsAnotherUser other;
  // Asks for the user that is now in force rather than whether the switch worked, since a plain
  // user can go on without switching.
  if (geteuid() == 0) GTEST_SKIP() << "the owner of everything writes anywhere";
  std::string refusal;
  EXPECT_FALSE(FolderLock::Take(Wanted(), &refusal));
  EXPECT_THAT(refusal, HasSubstr("cannot be taken (the folder takes no writes"));
  // The message carries the command that would open this very folder again.
  EXPECT_THAT(refusal, HasSubstr("chmod u+w " + Wanted().string()));
  EXPECT_FALSE(FolderLock::TakeOrRefuse(Wanted(), "--home"));
  std::optional<FolderLock> beside = FolderLock::TakeOrOneBeside(Wanted(), "EMBERWAKE_HOME");
  ASSERT_TRUE(beside);
  EXPECT_EQ(beside->Folder(), Beside(2));
  EXPECT_THAT(beside->BesideBecause(), HasSubstr(refusal));
}

TEST_F(HeldFolders, EachHindranceOfTheLockIsToldWithItsMend) {
  const fs::path lock = Wanted() / FolderLock::kFileName;
  // This makes the wanted folder too, with a folder standing where the lock file belongs.
  fs::create_directories(lock);
  std::string refusal;
  EXPECT_FALSE(FolderLock::Take(Wanted(), &refusal));
  EXPECT_THAT(refusal, HasSubstr("(it is a folder). Remove that folder"));

  // The player's own, closed to them too.
  fs::remove(lock);
  // Taking and freeing the lock leaves a lock file behind, which then loses all its permissions.
  ASSERT_TRUE(FolderLock::Take(Wanted()));
  fs::permissions(lock, fs::perms::none);
  fs::permissions(parent.Path(), fs::perms::all);
  fs::permissions(Wanted(), fs::perms::all);
  // The advice to use chmod helps just the owner of a file. When the test can switch users, the
  // file is therefore given to the one it will switch to, and this has to happen before the
  // switch.
  if (geteuid() == 0) {
    ASSERT_EQ(lchown(lock.c_str(), AsAnotherUser::kNobody, AsAnotherUser::kNobody), 0);
  }
  const AsAnotherUser player;
  if (geteuid() == 0) GTEST_SKIP() << "no other user to play as";
  EXPECT_FALSE(FolderLock::Take(Wanted(), &refusal));
  EXPECT_THAT(refusal, HasSubstr("(Permission denied). Let yourself use it again (chmod 600 " +
                                 lock.string()));
}

// A lock open to others is narrowed even by a program that then finds it held.
TEST_F(HeldFolders, AWideLockIsNarrowedBeforeItIsTaken) {
  const std::optional<FolderLock> first = FolderLock::Take(Wanted());
  ASSERT_TRUE(first);
  const fs::path lock = Wanted() / FolderLock::kFileName;
  // The lock is held while its file is opened up, so the Take that follows fails and must still
  // have narrowed the mode.
  fs::permissions(lock, fs::perms::group_all | fs::perms::others_all, fs::perm_options::add);
  EXPECT_FALSE(FolderLock::Take(Wanted()));
  EXPECT_EQ(ModeOf(lock), kOwnerOnly);
}

TEST_F(HeldFolders, AFolderBesideIsTakenOnlyOnceItTakesWrites) {
  const std::optional<FolderLock> first = FolderLock::Take(Wanted());
  ASSERT_TRUE(first);
  // A plain file where "home-2" should be means that no folder can be made there, and the search
  // has to go on to the third.
  ASSERT_FALSE(ReplaceFile(Beside(2), "a plain file"));
  EXPECT_EQ(FolderLock::TakeOrOneBeside(Wanted(), "EMBERWAKE_HOME")->Folder(), Beside(3));

  // Played as another user: a folder beside that is read-only, and then the parent of the rest.
  fs::permissions(Wanted(), fs::perms::all);
  // The other user can then open the lock file and find the lock held, so the search moves on
  // because of that and not because of a missing permission.
  fs::permissions(Wanted() / FolderLock::kFileName, fs::perms::all);
  fs::create_directory(Beside(3));
  fs::permissions(Beside(3), fs::perms::owner_read | fs::perms::owner_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
  // Without write permission on the parent, none of the folders after the third can be made.
  // Number 2 is still a file and number 3 takes no writes, so nothing is left to take. The modes
  // are set before the switch, while the test still owns everything.
  fs::permissions(parent.Path(),
                  fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  const AsAnotherUser other;
  if (!other.Switched()) GTEST_SKIP() << "no other user to play as";
  EXPECT_FALSE(FolderLock::TakeOrOneBeside(Wanted(), "EMBERWAKE_HOME"));
}

TEST_F(HeldFolders, AFolderIsNamedAbsoluteAndNormalBeforeAnythingIsNamedAfterIt) {
  EXPECT_EQ(FolderLock::Normal(Wanted() / "."), Wanted());
  EXPECT_EQ(FolderLock::Normal(Wanted() / "x" / ".." / ""), Wanted());
  EXPECT_EQ(FolderLock::Normal("."), fs::current_path());
  const std::optional<FolderLock> first = FolderLock::Take(Wanted() / ".");
  ASSERT_TRUE(first);
  // Adding "-2" to the path as given, "home/.", would name "home/.-2" inside the held folder.
  // Normalizing first gives "home-2" beside it, and the last check makes sure that the wrong one
  // was not made.
  EXPECT_EQ(FolderLock::TakeOrOneBeside(Wanted() / ".", "EMBERWAKE_HOME")->Folder(), Beside(2));
  EXPECT_FALSE(fs::exists(Wanted() / ".-2"));
}

TEST_F(HeldFolders, WhatTheProgramsMakeOrKeepAsideIsThePlayersAloneWhateverTheUmask) {
  const OpenUmask openUmask;
  const fs::path deep = parent.Path() / "a" / "b" / "home";
  ASSERT_TRUE(FolderLock::Take(deep));
  // Each missing folder on the way is checked, not just the last: one left open would let others
  // rename what lies in it.
  for (const fs::path& folder : {parent.Path() / "a", parent.Path() / "a" / "b", deep}) {
    EXPECT_EQ(ModeOf(folder), "700") << folder;
  }
  // The folder "x" does not exist yet, so ReplaceFile has to make it, with the same narrow mode.
  ASSERT_FALSE(ReplaceFile(deep / "x" / "bs.gd", "saved"));
  EXPECT_EQ(ModeOf(deep / "x"), "700");

  // As an older version left them: narrowed when the folder is next taken.
  for (const char* name : {"lock", "device/1.secret", "device/1.lock", "bs-gds.gd"}) {
    ASSERT_FALSE(ReplaceFile(Wanted() / name, "old"));
    fs::permissions(Wanted() / name, fs::perms::owner_read | fs::perms::owner_write |
                                         fs::perms::group_all | fs::perms::others_all);
  }
  // A successful Take narrows the files that are already there, those in the device folder
  // included, before they are checked below.
  ASSERT_TRUE(FolderLock::Take(Wanted()));
  for (const char* name : {"lock", "device/1.secret", "device/1.lock", "bs-gds.gd"}) {
    EXPECT_EQ(ModeOf(Wanted() / name), kOwnerOnly) << name;
  }
  // Opened again after Take has narrowed it, so the mode of the damaged copy can only be the work
  // of KeepAsDamaged.
  fs::permissions(Wanted() / "bs-gds.gd",
                  fs::perms::group_read | fs::perms::group_write | fs::perms::others_read |
                      fs::perms::others_write,
                  fs::perm_options::add);
  ASSERT_FALSE(KeepAsDamaged(Wanted() / "bs-gds.gd"));
  EXPECT_EQ(ModeOf(Wanted() / "bs-gds.gd.damaged"), kOwnerOnly);
}

TEST(FolderLock, ARefusalNamesTheFolderAndHowToChooseAnother) {
  // InUse builds its text from the two arguments, so the folder named here need not exist.
  const std::string line = FolderLock::InUse("/games/emberwake", "EMBERWAKE_HOME");
  EXPECT_THAT(line, HasSubstr("/games/emberwake is in use"));
  EXPECT_THAT(line, HasSubstr("choose another folder with EMBERWAKE_HOME"));
}

}  // namespace
}  // namespace ember
