/*
 * Claims the first free of eight numbered slots by locking its file, then reads that slot's secret
 * or stores a new one. The lock is held for the object's life, so programs running at once use
 * different slots.
 */
#include "services/backend/device_secret.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "services/protocol/secrets.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxGamesAtOnce = 8;

}  // namespace

// Starting with a new secret leaves a usable one on every path that fails to load or store.
DeviceSecret::DeviceSecret(const fs::path& folder) : text_(wire::NewSecret()) {
  std::error_code error;
  fs::create_directories(folder, error);
  fs::permissions(folder, fs::perms::owner_all, error);
  for (int slot = 1; slot <= kMaxGamesAtOnce && !error; ++slot) {
    if (TryLock(folder / fmt::format("{}.lock", slot))) {
      LoadOrStore(folder / fmt::format("{}.secret", slot));
      return;
    }
  }
  LogFailure("Cannot keep a device secret in {}", folder.string());
}

DeviceSecret::~DeviceSecret() {
  if (lock_ >= 0) close(lock_);
}

bool DeviceSecret::TryLock(const fs::path& file) {
  const int handle = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (handle < 0) return false;
  // LOCK_NB makes a taken slot fail at once, so the caller moves on to the next instead of
  // waiting.
  if (flock(handle, LOCK_EX | LOCK_NB) != 0) {
    close(handle);
    return false;
  }
  lock_ = handle;
  return true;
}

void DeviceSecret::LoadOrStore(const fs::path& file) {
  const std::optional<std::string> stored = ReadFile(file);
  // A file of any other length is set aside before a new secret takes its place.
  if (stored && stored->size() == wire::kSecretLength) {
    text_ = *stored;
    return;
  }
  std::error_code ignored;
  Problem problem = fs::exists(file, ignored) ? KeepAsDamaged(file) : std::nullopt;
  if (!problem) problem = ReplaceFile(file, text_);
  if (problem) LogFailure("{}", *problem);
}

}  // namespace ember
