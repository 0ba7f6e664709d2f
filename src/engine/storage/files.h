// Whole-file reading and writing. A file is replaced and never rewritten in place, so a crash or a
// full disk leaves either the old content or the new. Files are made readable by their owner alone,
// unless the writer says that everyone may read them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/problem.h"

namespace ember {

enum class Durability {
  Cached,  // survives the death of the process; fast enough for the middle of a frame
  OnDisk,  // also survives a power cut; waits for the disk
};

enum class Readers {
  Owner,     // the player's saves and secrets, whatever the umask would allow
  Everyone,  // the project's own sources, such as the files that the editors write
};

// Nothing if the file is missing, cannot be read or is not a regular file (it never waits on a
// FIFO).
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Why what stands in a file's place cannot be read as one, such as "it is a FIFO"; nothing when it
// is a regular file (or a link to one), or when there is nothing there.
Problem NotARegularFile(const std::filesystem::path& file);

// Makes the folder and every missing one on the way for their owner alone (mode 700), or readable
// by everyone (755), whatever the umask. Folders that were there keep their modes.
void MakeFolders(const std::filesystem::path& folder, std::error_code& error,
                 Readers readers = Readers::Owner);

// Whether a file can be made and written in the folder now.
bool TakesWrites(const std::filesystem::path& folder);

// Creates missing folders on the way. The new content is written to a draft beside the file that no
// other writer uses, in this process or another, and then renamed over it.
[[nodiscard]] Problem ReplaceFile(const std::filesystem::path& file, std::string_view content,
                                  Durability durability = Durability::Cached,
                                  Readers readers = Readers::Owner);

// A name beside `file` that is this writer's alone: the file's name, the process and a count of the
// process's drafts, then ".new".
std::filesystem::path DraftBeside(const std::filesystem::path& file);

// The same for a small file written often, into a folder that exists, and kept only as far as
// `Cached` keeps it: `draft` comes from DraftBeside, made once by the caller. It takes nothing from
// the heap unless it fails.
[[nodiscard]] Problem ReplaceFile(const std::filesystem::path& file,
                                  const std::filesystem::path& draft, std::string_view content);

// Removes the drafts that writers which died mid-write left in the folder and in the folders in it,
// and narrows the files there that an older version left open to others (RestrictToOwner). Only
// for a folder that no other process is writing to.
void RemoveDeadDrafts(const std::filesystem::path& folder);

// Renames an unreadable file to its name plus ".damaged", or ".damaged.2" and so on when that is
// taken, and gives that name in `keptAs`. A regular file kept is the owner's alone.
[[nodiscard]] Problem KeepAsDamaged(const std::filesystem::path& file,
                                    std::filesystem::path* keptAs = nullptr);

// Files are made for their owner alone. This takes everyone else's access away from one made
// before that, and leaves what the owner has; nothing happens if the file is missing or is not a
// regular file (a link is not followed).
void RestrictToOwner(const std::filesystem::path& file);

}  // namespace ember
