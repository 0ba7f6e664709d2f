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

  // The folder as every holder names it: absolute and normal, with no separator at its end, so that
  // "." and "DIR/." are one folder and the folders beside it lie beside it.
  static std::filesystem::path Normal(const std::filesystem::path& folder);

  // Makes the folder if need be and holds it, then tidies what writers that died there left behind.
  // Empty if another process holds it, or if its lock cannot be taken (a lock file that cannot be
  // opened, a link, a socket or a folder in its place, or none in a folder that takes no writes):
  // then `refusal`, if given, gets a line that says which and how to mend it. Held without a lock
  // only on a file system that keeps no locks, where none could be shared either.
  static std::optional<FolderLock> Take(const std::filesystem::path& folder,
                                        std::string* refusal = nullptr);

  // Why Take refused because another holds the folder: a line that names the folder and how to
  // choose another (`chooser`, such as a variable or an option).
  static std::string InUse(const std::filesystem::path& folder, std::string_view chooser);

  // Take, but a refusal is logged as InUse says it.
  static std::optional<FolderLock> TakeOrRefuse(const std::filesystem::path& folder,
                                                std::string_view chooser);

  // `wanted`, or when it cannot be taken the first free folder beside it that takes writes,
  // "NAME-2", then "NAME-3" and so on, which one line of the log names. Refused as above once none
  // is left.
  static std::optional<FolderLock> TakeOrOneBeside(const std::filesystem::path& wanted,
                                                   std::string_view chooser);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  const std::filesystem::path& Folder() const { return folder_; }
  // For the player, when this folder is held beside one whose lock could not be taken: which, why,
  // and how to mend it. Empty otherwise.
  const std::string& BesideBecause() const { return besideBecause_; }

 private:
  FolderLock(std::filesystem::path folder, int handle);

  std::filesystem::path folder_;
  int handle_ = -1;
  std::string besideBecause_;
};

}  // namespace ember
