/*
 * Moves one record between memory and its save file, in the NRBF form. A read that fails sorts the
 * file into missing, closed to this user, or damaged, and only a damaged one is handed to
 * KeepAsDamaged. A write goes through ReplaceFile and reports its problem both to the log and to
 * the caller.
 */
#include "data/saves/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "data/saves/nrbf.h"
#include "engine/core/log.h"

namespace ember {
namespace {

// Left by a run as another user, such as one under sudo, or narrowed by hand; either way the
// player's, whole.
Problem Forbidden(const std::filesystem::path& file) {
  // As the reader opens it: by the user this process acts as.
  if (faccessat(AT_FDCWD, file.c_str(), R_OK, AT_EACCESS) == 0 || errno != EACCES) {
    // Nothing here means that permission is not the trouble, and ReadSave goes on to treat the
    // file as damaged.
    return std::nullopt;
  }
  struct stat status {};
  // Root aside, only the owner can chmod, so a file whose owner is someone else, or cannot be
  // looked up, gets the chown advice.
  const bool ours = stat(file.c_str(), &status) == 0 && status.st_uid == geteuid();
  const std::string mend =
      ours ? fmt::format("Let yourself read it again (chmod 600 {})", file.string())
           : fmt::format("It belongs to another user: give it back (sudo chown {}:{} {})",
                         geteuid(), getegid(), file.string());
  return fmt::format(
      "Your save {} cannot be read (Permission denied). {}, and start again. Until then this "
      "game leaves it as it is and does not save what it holds.",
      file.string(), mend);
}

}  // namespace

bool ReadSave(const std::filesystem::path& file, FieldRef record, Problem* forbidden) {
  Problem damage = NotARegularFile(file);
  std::error_code error;
  if (!damage && !std::filesystem::exists(file, error)) return false;
  std::vector<std::string> mendedTexts;
  if (!damage) {
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) {
      // This must return before KeepAsDamaged below, since the file may be sound and readable
      // again once its permissions are mended. The line is logged before the move takes its text
      // away.
      if (Problem notOurs = Forbidden(file)) {
        LogFailure("{}", *notOurs);
        if (forbidden) *forbidden = std::move(notOurs);
        return false;
      }
    }
    damage = bytes ? ReadNrbf(*bytes, record, &mendedTexts) : "it cannot be opened";
  }
  if (!damage) {
    for (const std::string& field : mendedTexts) {
      LogFailure(
          "{}: {} held bytes that are not UTF-8, or control characters; each bad part now "
          "reads as U+FFFD",
          file.string(), field);
    }
    return true;
  }

  std::filesystem::path keptAs;
  const Problem notKept = KeepAsDamaged(file, &keptAs);
  LogFailure("{} is damaged ({}); {}, starting afresh", file.string(), *damage,
             notKept ? *notKept : "kept as " + keptAs.filename().string());
  return false;
}

bool WriteSave(const std::filesystem::path& file, FieldRef record, Durability durability,
               Problem* failure) {
  const Problem problem = ReplaceFile(file, WriteNrbf(record), durability);
  if (problem) LogFailure("{}", *problem);
  // Assigned on success too, which clears a problem left from an earlier write.
  if (failure) *failure = problem;
  return !problem;
}

}  // namespace ember
