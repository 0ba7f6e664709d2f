#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

namespace ember {
namespace {

namespace fs = std::filesystem;

// The data folder holds the player's saves and secrets, which are theirs alone whatever the umask
// would allow. Other files are made the same way, unless their writer asks for `Readers::Everyone`.
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr mode_t kReadByAll = kOwnerOnly | S_IRGRP | S_IROTH;

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags)
      : handle_(open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}
  ~OpenFile() {
    if (IsOpen()) close(handle_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  bool IsOpen() const { return handle_ >= 0; }
  bool IsRegular() const {
    struct stat status {};
    return fstat(handle_, &status) == 0 && S_ISREG(status.st_mode);
  }
  bool Sync() { return fsync(handle_) == 0; }
  // Unlike the mode given to open, this is not narrowed by the umask.
  bool SetMode(mode_t mode) { return fchmod(handle_, mode) == 0; }
  // Some file systems report a failed write only here.
  bool Close() { return close(std::exchange(handle_, -1)) == 0; }

  bool Write(std::string_view content) {
    while (!content.empty()) {
      const ssize_t count = write(handle_, content.data(), content.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) content.remove_prefix(count);
    }
    return true;
  }

  std::optional<std::string> ReadAll() {
    std::string content;
    char block[16 * 1024];
    while (const ssize_t count = read(handle_, block, sizeof block)) {
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) content.append(block, count);
    }
    return content;
  }

 private:
  int handle_;
};

constexpr std::string_view kDraftEnd = ".new";
// A draft may bear the name of one that a dead process with this one's number left behind.
constexpr int kDraftAttempts = 16;

std::atomic<unsigned> draftsMade{0};

Problem CannotWrite(const fs::path& file) {
  return fmt::format("Cannot write {}: {}", file.string(), std::strerror(errno));
}

// The draft is ours: whatever goes wrong, it goes.
Problem WriteAndRename(const fs::path& file, const fs::path& draft, OpenFile& drafted,
                       std::string_view content, Durability durability,
                       Readers readers = Readers::Owner) {
  if (!drafted.IsOpen() || (readers == Readers::Everyone && !drafted.SetMode(kReadByAll)) ||
      !drafted.Write(content) || (durability == Durability::OnDisk && !drafted.Sync()) ||
      !drafted.Close() || rename(draft.c_str(), file.c_str()) != 0) {
    const Problem problem = CannotWrite(file);
    unlink(draft.c_str());
    return problem;
  }
  return std::nullopt;
}

bool IsDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Named as DraftBeside names them: "NAME.PROCESS-COUNT.new".
bool IsDraft(std::string_view name) {
  if (!name.ends_with(kDraftEnd)) return false;
  name.remove_suffix(kDraftEnd.size());
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view mark = name.substr(dot + 1);
  const size_t dash = mark.find('-');
  return dash != std::string_view::npos && IsDigits(mark.substr(0, dash)) &&
         IsDigits(mark.substr(dash + 1));
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  // Not waiting for a writer is all that the flag does to an open FIFO; a regular file reads as
  // ever.
  OpenFile opened(file, O_RDONLY | O_NONBLOCK);
  return opened.IsOpen() && opened.IsRegular() ? opened.ReadAll() : std::nullopt;
}

Problem NotARegularFile(const fs::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) == 0) {
    if (S_ISREG(status.st_mode)) return std::nullopt;
    if (S_ISDIR(status.st_mode)) return "it is a folder";
    if (S_ISFIFO(status.st_mode)) return "it is a FIFO";
    if (S_ISSOCK(status.st_mode)) return "it is a socket";
    return "it is a device";
  }
  if (errno == ELOOP) return "it is a link that loops";
  if (errno == ENOENT && lstat(file.c_str(), &status) == 0) return "it is a link to nothing";
  return std::nullopt;
}

void MakeFolders(const fs::path& folder, std::error_code& error, Readers readers) {
  error.clear();
  struct stat status {};
  if (folder.empty() || (stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode))) return;
  if (const fs::path parent = folder.parent_path(); parent != folder) {
    MakeFolders(parent, error, readers);
    if (error) return;
  }
  const mode_t mode =
      readers == Readers::Everyone ? S_IRWXU | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH : S_IRWXU;
  if (mkdir(folder.c_str(), mode) == 0) {
    // A umask can take even the owner's rights away.
    chmod(folder.c_str(), mode);
  } else if (errno != EEXIST) {
    error.assign(errno, std::generic_category());
  }
}

bool TakesWrites(const fs::path& folder) {
  // Named as a draft, so that a probe left by a kill goes with them.
  const fs::path probe = DraftBeside(folder / "probe");
  OpenFile made(probe, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  if (!made.IsOpen()) return false;
  const bool wrote = made.Write("0") && made.Close();
  unlink(probe.c_str());
  return wrote;
}

Problem ReplaceFile(const fs::path& file, std::string_view content, Durability durability,
                    Readers readers) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code reportedByTheWrite;
  MakeFolders(folder, reportedByTheWrite, readers);

  for (int attempt = 1;; ++attempt) {
    const fs::path draft = DraftBeside(file);
    OpenFile drafted(draft, O_WRONLY | O_CREAT | O_EXCL);
    if (!drafted.IsOpen() && errno == EEXIST && attempt < kDraftAttempts) continue;
    if (Problem problem = WriteAndRename(file, draft, drafted, content, durability, readers)) {
      return problem;
    }
    break;
  }
  // The new name is an entry of the folder, which reaches the disk separately.
  if (durability == Durability::OnDisk && !OpenFile(folder, O_RDONLY).Sync()) {
    return CannotWrite(file);
  }
  return std::nullopt;
}

fs::path DraftBeside(const fs::path& file) {
  return fmt::format("{}.{}-{}{}", file.string(), getpid(), ++draftsMade, kDraftEnd);
}

Problem ReplaceFile(const fs::path& file, const fs::path& draft, std::string_view content) {
  OpenFile drafted(draft, O_WRONLY | O_CREAT | O_TRUNC);
  return WriteAndRename(file, draft, drafted, content, Durability::Cached);
}

void RemoveDeadDrafts(const fs::path& folder) {
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (it.depth() > 0) it.disable_recursion_pending();
    std::error_code ignored;
    if (!it->is_regular_file(ignored) || it->is_symlink(ignored)) continue;
    if (IsDraft(it->path().filename().string())) {
      fs::remove(it->path(), ignored);
    } else {
      RestrictToOwner(it->path());
    }
  }
}

Problem KeepAsDamaged(const fs::path& file, fs::path* keptAs) {
  std::error_code error;
  fs::path kept = file.string() + ".damaged";
  // A link to nothing is a name taken too.
  struct stat taken {};
  for (int copy = 2; lstat(kept.c_str(), &taken) == 0; ++copy) {
    kept = fmt::format("{}.damaged.{}", file.string(), copy);
  }
  fs::rename(file, kept, error);
  if (error) return fmt::format("Cannot keep {} aside: {}", file.string(), error.message());
  RestrictToOwner(kept);
  if (keptAs) *keptAs = std::move(kept);
  return std::nullopt;
}

void RestrictToOwner(const fs::path& file) {
  struct stat status {};
  if (lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
      (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    chmod(file.c_str(), status.st_mode & ~(S_IRWXG | S_IRWXO));
  }
}

}  // namespace ember
