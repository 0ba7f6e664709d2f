/*
 * Stores finished files, in a cache named by a hash of their inputs and in the output folder by
 * their own names. Both write through Replace, so a file that exists is complete, which is why
 * Cache::Get need only test for it. Output notes each name it is given, and RemoveStale deletes
 * the rest, so it must come after all files with that extension.
 */
#include "bake/store.h"

#include <cstdint>

namespace ember::bake {
namespace {

// Raise this when the baker comes to make something different from the same inputs.
constexpr int kCacheVersion = 1;

// FNV-1a.
uint64_t Hash(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

void Replace(const fs::path& file, const Cache::Maker& make) {
  // The draft lies under the target's own folder, so that the rename stays on one file system and
  // swaps the file in a single step. If `make` throws, the old file remains.
  const ScratchFolder scratch(file.parent_path());
  const fs::path draft = scratch / file.filename();
  make(draft);
  fs::rename(draft, file);
}

}  // namespace

Cache::Cache(const fs::path& folder) : folder_(folder) { fs::create_directories(folder_); }

fs::path Cache::Get(std::string_view inputs, std::string_view extension, const Maker& make) const {
  const fs::path file =
      folder_ / fmt::format("{}-{:016x}{}", kCacheVersion, Hash(inputs), extension);
  if (!fs::exists(file)) Replace(file, make);
  return file;
}

void Output::Copy(const fs::path& source, const fs::path& name) {
  const fs::path file = Claim(name);
  // An equal file keeps its time stamp. It has been claimed above, so it does not count as stale.
  if (fs::exists(file) && ReadFile(file) == ReadFile(source)) return;
  Replace(file, [&](const fs::path& draft) { fs::copy_file(source, draft); });
}

void Output::Write(const fs::path& name, std::string_view content) {
  Replace(Claim(name), [&](const fs::path& draft) { WriteFile(draft, content); });
}

void Output::RemoveStale(std::string_view extension) const {
  for (const fs::path& file : FindFiles(folder_, extension)) {
    if (!produced_.contains(file)) fs::remove(file);
  }
}

fs::path Output::Claim(const fs::path& name) {
  const fs::path file = folder_ / name;
  // Jobs that run side by side claim names from the same Output.
  const std::scoped_lock lock(mutex_);
  if (!produced_.insert(file).second) throw BakeError("{} would be made twice", name.string());
  fs::create_directories(file.parent_path());
  return file;
}

}  // namespace ember::bake
