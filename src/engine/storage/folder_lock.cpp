#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

// A folder named with a separator at its end has an empty file name.
fs::path WithoutEndingSeparator(const fs::path& folder) {
  return folder.has_filename() ? folder : folder.parent_path();
}

fs::path Beside(const fs::path& folder, int number) {
  const fs::path named = WithoutEndingSeparator(folder);
  return named.parent_path() / fmt::format("{}-{}", named.filename().string(), number);
}

// A lock file already there in a folder that takes no writes can still be opened to read.
int OpenLockFile(const fs::path& file) {
  const int handle = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  return handle >= 0 ? handle : open(file.c_str(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

FolderLock::FolderLock(fs::path folder, int handle) : folder_(std::move(folder)), handle_(handle) {}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folder_(std::move(other.folder_)), handle_(std::exchange(other.handle_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (handle_ >= 0) close(handle_);
    folder_ = std::move(other.folder_);
    handle_ = std::exchange(other.handle_, -1);
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (handle_ >= 0) close(handle_);
}

std::optional<FolderLock> FolderLock::Take(const fs::path& folder) {
  std::error_code notWritable;  // Reported by the first save.
  // Others may not even list a folder made here, whatever the umask; one chosen before is left
  // as its owner set it.
  if (fs::create_directories(folder, notWritable)) {
    fs::permissions(folder, fs::perms::owner_all, notWritable);
  }
  const int handle = OpenLockFile(folder / kFileName);
  if (handle >= 0 && flock(handle, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    close(handle);
    if (held) return std::nullopt;
    return FolderLock(folder, -1);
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
  std::optional<FolderLock> lock = Take(folder);
  if (!lock) LogFailure("{}", InUse(folder, chooser));
  return lock;
}

std::optional<FolderLock> FolderLock::TakeOrOneBeside(const fs::path& wanted,
                                                      std::string_view chooser) {
  if (std::optional<FolderLock> lock = Take(wanted)) return lock;
  for (int number = 2; number <= kMostFolders; ++number) {
    if (std::optional<FolderLock> lock = Take(Beside(wanted, number))) {
      LogFailure("The data folder {} is in use by another program, so this one plays on {}.",
                 wanted.string(), lock->Folder().string());
      return lock;
    }
  }
  LogFailure(
      "The data folder {} and the {} beside it are in use. Close a program, or choose "
      "another folder with {}.",
      wanted.string(), kMostFolders - 1, chooser);
  return std::nullopt;
}

}  // namespace ember
