#include "data/saves/save_file.h"

#include "data/saves/nrbf.h"
#include "engine/core/log.h"

namespace ember {

bool ReadSave(const std::filesystem::path& file, FieldRef record) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return false;
  const std::optional<std::string> bytes = ReadFile(file);
  std::vector<std::string> mendedTexts;
  const Problem damage = bytes ? ReadNrbf(*bytes, record, &mendedTexts) : "it cannot be opened";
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

bool WriteSave(const std::filesystem::path& file, FieldRef record, Durability durability) {
  const Problem problem = ReplaceFile(file, WriteNrbf(record), durability);
  if (problem) LogFailure("{}", *problem);
  return !problem;
}

}  // namespace ember
