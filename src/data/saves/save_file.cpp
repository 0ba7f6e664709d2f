#include "data/saves/save_file.h"

#include "data/saves/nrbf.h"
#include "engine/core/log.h"

namespace ember {

bool ReadSave(const std::filesystem::path& file, FieldRef record) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return false;
  const std::optional<std::string> bytes = ReadFile(file);
  const Problem damage = bytes ? ReadNrbf(*bytes, record) : "it cannot be opened";
  if (!damage) return true;

  LogFailure("{} is damaged ({}); starting afresh", file.string(), *damage);
  if (Problem problem = KeepAsDamaged(file)) LogFailure("{}", *problem);
  return false;
}

bool WriteSave(const std::filesystem::path& file, FieldRef record, Durability durability) {
  const Problem problem = ReplaceFile(file, WriteNrbf(record), durability);
  if (problem) LogFailure("{}", *problem);
  return !problem;
}

}  // namespace ember
