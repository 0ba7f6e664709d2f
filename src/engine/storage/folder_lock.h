// Keeps a data folder to one process at a time, so that no two programs write the same saves. The
// hold is a lock on a file in the folder, which the system lets go when the process ends, however
// it ends.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

class FolderLock {
 public:
  static constexpr char kFileName[] = "lock";
  // Games at once on one machine, the first folder and those beside it.
  static constexpr int kMostFolders = 8;

  // Makes the folder if need be and holds it, then removes what writers that died there left
  // behind. Empty if another process holds it. A folder that cannot be locked at all because it
  // takes no writes is held without a lock: nothing can be saved in it to collide.
  static std::optional<FolderLock> Take(const std::filesystem::path& folder);

  // Why Take refused: a line that names the folder and how to choose another (`chooser`, such as a
  // variable or an option).
  static std::string InUse(const std::filesystem::path& folder, std::string_view chooser);

  // Take, but a refusal is logged as InUse says it.
  static std::optional<FolderLock> TakeOrRefuse(const std::filesystem::path& folder,
                                                std::string_view chooser);

  // `wanted`, or when another process holds it the first free folder beside it, "NAME-2", then
  // "NAME-3" and so on, which one line of the log names. Refused as above once all are held.
  static std::optional<FolderLock> TakeOrOneBeside(const std::filesystem::path& wanted,
                                                   std::string_view chooser);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  FolderLock(std::filesystem::path folder, int handle);

  std::filesystem::path folder_;
  int handle_ = -1;
};

}  // namespace ember
