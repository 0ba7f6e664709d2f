#include "data/saves/save_file.h"

#include "data/saves/nrbf.h"
#include "engine/core/log.h"

namespace ember {

bool ReadSave(const std::filesystem::path& file, FieldRef record) {
  Problem damage = NotARegularFile(file);
  std::error_code error;
  if (!damage && !std::filesystem::exists(file, error)) return false;
  std::vector<std::string> mendedTexts;
  if (!damage) {
    const std::optional<std::string> bytes = ReadFile(file);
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
  if (notKept) {
    LogFailure("{} is damaged ({}); starting afresh", file.string(), *damage);
    LogFailure("{}", *notKept);
  } else {
    LogFailure("{} is damaged ({}); kept as {}, starting afresh", file.string(), *damage,
               keptAs.filename().string());
  }
  return false;
}

bool WriteSave(const std::filesystem::path& file, FieldRef record, Durability durability,
               Problem* failure) {
  const Problem problem = ReplaceFile(file, WriteNrbf(record), durability);
  if (problem) LogFailure("{}", *problem);
  if (failure) *failure = problem;
  return !problem;
}

}  // namespace ember
