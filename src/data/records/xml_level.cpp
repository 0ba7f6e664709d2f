/*
 * Converts one wave between an XML document and an XMLLevel. Loading goes through the engine's
 * resources, while saving writes to whatever file path the caller gives. A resource that does not
 * exist is the one failure that is not logged.
 */
#include "data/records/xml_level.h"

#include "data/state/constants.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/storage/xml.h"

namespace ember {

std::string XMLLevel::ResourcePath(int level, int wave) {
  return fmt::format("{}{}-{}", Constants::LevelData::Path, level, wave);
}

std::optional<XMLLevel> XMLLevel::LoadFromResources(std::string_view path, std::string* problem) {
  const std::optional<TextAsset> asset = Engine::Get().Resources().Load(path);
  if (!asset) return std::nullopt;
  XMLLevel level;
  // ReadXml fills a local level, so a document that fails halfway never reaches the caller.
  const Problem wrong = ReadXml(asset->text, level);
  if (!wrong) return level;
  const std::string line = fmt::format("{}: {}", asset->file.string(), *wrong);
  LogFailure("{}", line);
  if (problem) *problem = line;
  return std::nullopt;
}

bool XMLLevel::Save(const std::filesystem::path& file) const {
  const Problem problem = ReplaceFile(file, WriteXml(*this), Durability::OnDisk, Readers::Everyone);
  if (!problem) return true;
  // Missing folders are made on the way, so one that is still missing cannot be made.
  std::error_code error;
  // The error_code overload reports through `error` instead of throwing; a folder that cannot be
  // examined counts as missing.
  if (!std::filesystem::is_directory(file.parent_path(), error)) {
    LogFailure("Path {} not found", file.string());
  } else {
    LogFailure("{}", *problem);
  }
  return false;
}

}  // namespace ember
