#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace ember {
namespace {

namespace fs = std::filesystem;

// The data folder holds the player's saves and secrets, which are theirs alone whatever the umask
// would allow. Other files are made the same way, for simplicity.
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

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
  bool Sync() { return fsync(handle_) == 0; }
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

bool WriteWhole(const fs::path& path, std::string_view content, Durability durability) {
  OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  return file.IsOpen() && file.Write(content) &&
         (durability == Durability::Cached || file.Sync()) && file.Close();
}

Problem CannotWrite(const fs::path& file) {
  return fmt::format("Cannot write {}: {}", file.string(), std::strerror(errno));
}

Problem WriteBesideAndRename(const fs::path& file, const fs::path& draft, std::string_view content,
                             Durability durability) {
  if (!WriteWhole(draft, content, durability) || rename(draft.c_str(), file.c_str()) != 0) {
    const Problem problem = CannotWrite(file);
    unlink(draft.c_str());
    return problem;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  OpenFile opened(file, O_RDONLY);
  return opened.IsOpen() ? opened.ReadAll() : std::nullopt;
}

Problem ReplaceFile(const fs::path& file, std::string_view content, Durability durability) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code reportedByTheWrite;
  fs::create_directories(folder, reportedByTheWrite);

  if (Problem problem = WriteBesideAndRename(file, file.string() + ".new", content, durability)) {
    return problem;
  }
  // The new name is an entry of the folder, which reaches the disk separately.
  if (durability == Durability::OnDisk && !OpenFile(folder, O_RDONLY).Sync()) {
    return CannotWrite(file);
  }
  return std::nullopt;
}

Problem ReplaceFile(const fs::path& file, const fs::path& draft, std::string_view content) {
  return WriteBesideAndRename(file, draft, content, Durability::Cached);
}

Problem KeepAsDamaged(const fs::path& file, fs::path* keptAs) {
  std::error_code error;
  fs::path kept = file.string() + ".damaged";
  for (int copy = 2; fs::exists(kept, error); ++copy) {
    kept = fmt::format("{}.damaged.{}", file.string(), copy);
  }
  if (!error) fs::rename(file, kept, error);
  if (error) return fmt::format("Cannot keep {} aside: {}", file.string(), error.message());
  if (keptAs) *keptAs = std::move(kept);
  return std::nullopt;
}

void RestrictToOwner(const fs::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) == 0 && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    chmod(file.c_str(), status.st_mode & ~(S_IRWXG | S_IRWXO));
  }
}

}  // namespace ember
