#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

fs::path Beside(const fs::path& folder, int number) {
  return folder.parent_path() / fmt::format("{}-{}", folder.filename().string(), number);
}

// A lock file already there in a folder that takes no writes can still be opened to read. A link is
// never followed, nor a FIFO waited on: no two programs could be sure of meeting at its end.
int OpenLockFile(const fs::path& file) {
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  const int handle = open(file.c_str(), O_RDWR | O_CREAT | kFlags, S_IRUSR | S_IWUSR);
  return handle >= 0 ? handle : open(file.c_str(), O_RDONLY | kFlags);
}

bool IsRegular(int handle) {
  struct stat status {};
  return fstat(handle, &status) == 0 && S_ISREG(status.st_mode);
}

// A lock left open to others by an older version is narrowed before it is even tried, as it may be
// held by another: whoever holds it, the file is still the player's.
void NarrowIfOurs(int handle) {
  struct stat status {};
  if (fstat(handle, &status) == 0 && status.st_uid == geteuid() &&
      (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    fchmod(handle, status.st_mode & S_IRWXU);
  }
}

// What stands in the way of the lock, and how the player clears it.
struct Hindrance {
  std::string why;
  std::string mend;
};

// `error` is what opening the lock said.
Hindrance WhatHinders(const fs::path& folder, const fs::path& file, int error) {
  struct stat status {};
  if (lstat(file.c_str(), &status) != 0) {
    return {fmt::format("the folder takes no writes: {}", std::strerror(error)),
            fmt::format("Let yourself write there (chmod u+w {})", folder.string())};
  }
  if (S_ISLNK(status.st_mode)) return {"it is a link", "Remove that link"};
  if (S_ISDIR(status.st_mode)) return {"it is a folder", "Remove that folder"};
  if (Problem notAFile = NotARegularFile(file)) return {*notAFile, "Remove that file"};
  if (status.st_uid == geteuid()) {
    return {std::strerror(error),
            fmt::format("Let yourself use it again (chmod 600 {})", file.string())};
  }
  return {std::strerror(error), "Remove that file, as the user who made it if need be"};
}

std::string Unlockable(const fs::path& folder, const fs::path& file, int error) {
  const Hindrance hindrance = WhatHinders(folder, file, error);
  return fmt::format(
      "The data folder {} cannot be held: its lock {} cannot be taken ({}). {}, and start again",
      folder.string(), file.string(), hindrance.why, hindrance.mend);
}

// The file system keeps no locks at all, so none can be shared either.
bool KeepsNoLocks(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

}  // namespace

FolderLock::FolderLock(fs::path folder, int handle) : folder_(std::move(folder)), handle_(handle) {}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folder_(std::move(other.folder_)),
      handle_(std::exchange(other.handle_, -1)),
      besideBecause_(std::move(other.besideBecause_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (handle_ >= 0) close(handle_);
    folder_ = std::move(other.folder_);
    handle_ = std::exchange(other.handle_, -1);
    besideBecause_ = std::move(other.besideBecause_);
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (handle_ >= 0) close(handle_);
}

fs::path FolderLock::Normal(const fs::path& folder) {
  std::error_code noWorkingFolder;
  fs::path normal = fs::absolute(folder, noWorkingFolder).lexically_normal();
  if (noWorkingFolder) normal = folder.lexically_normal();
  return normal.has_filename() || normal == normal.root_path() ? normal : normal.parent_path();
}

std::optional<FolderLock> FolderLock::Take(const fs::path& wanted, std::string* refusal) {
  const fs::path folder = Normal(wanted);
  const fs::path file = folder / kFileName;
  std::error_code notWritable;  // Reported by the first save.
  // Others may not even list a folder made here, whatever the umask; one chosen before is left
  // as its owner set it.
  MakeFolders(folder, notWritable);
  int handle = OpenLockFile(file);
  int error = errno;
  if (handle >= 0 && !IsRegular(handle)) {
    close(std::exchange(handle, -1));
    error = 0;
  }
  // Even a folder that takes no writes now may take them while this program runs, and then two
  // would share it.
  if (handle < 0) {
    if (refusal) *refusal = Unlockable(folder, file, error);
    return std::nullopt;
  }
  NarrowIfOurs(handle);
  if (flock(handle, LOCK_EX | LOCK_NB) != 0) {
    error = errno;
    close(handle);
    if (KeepsNoLocks(error)) return FolderLock(folder, -1);
    if (refusal && error != EWOULDBLOCK) *refusal = Unlockable(folder, file, error);
    return std::nullopt;
  }
  RemoveDeadDrafts(folder);
  return FolderLock(folder, handle);
}

std::string FolderLock::InUse(const fs::path& folder, std::string_view chooser) {
  return fmt::format(
      "The data folder {} is in use by another program. Close it, or choose another folder with "
      "{}.",
      folder.string(), chooser);
}

std::optional<FolderLock> FolderLock::TakeOrRefuse(const fs::path& folder,
                                                   std::string_view chooser) {
  std::string unlockable;
  std::optional<FolderLock> lock = Take(folder, &unlockable);
  if (lock) return lock;
  if (unlockable.empty()) {
    LogFailure("{}", InUse(Normal(folder), chooser));
  } else {
    LogFailure("{}, or choose another folder with {}.", unlockable, chooser);
  }
  return std::nullopt;
}

std::optional<FolderLock> FolderLock::TakeOrOneBeside(const fs::path& wanted,
                                                      std::string_view chooser) {
  const fs::path first = Normal(wanted);
  std::string unlockable;
  if (std::optional<FolderLock> lock = Take(first, &unlockable)) return lock;
  for (int number = 2; number <= kMostFolders; ++number) {
    std::optional<FolderLock> lock = Take(Beside(first, number));
    // A folder beside is for playing on, not for losing every save made there.
    if (!lock || !TakesWrites(lock->Folder())) continue;
    if (unlockable.empty()) {
      LogFailure("The data folder {} is in use by another program, so this one plays on {}.",
                 first.string(), lock->Folder().string());
    } else {
      lock->besideBecause_ =
          fmt::format("{}. Until then this game plays on {}.", unlockable, lock->Folder().string());
      LogFailure("{}", lock->besideBecause_);
    }
    return lock;
  }
  if (!unlockable.empty()) LogFailure("{}.", unlockable);
  LogFailure(
      "The data folder {} and the {} beside it cannot be taken. Close a program, or choose "
      "another folder with {}.",
      first.string(), kMostFolders - 1, chooser);
  return std::nullopt;
}

}  // namespace ember
