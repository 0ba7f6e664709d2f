/*
 * Loads the text assets of a folder as checked paths, and can move a path to a new start. Each
 * source is read into a plain record, its names are turned into enum values, and the result is
 * copied into the asset. A source that fails a check is logged and skipped, so one bad file does
 * not cost the others.
 */
#include "engine/motion/tween_path.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/resources.h"

namespace ember {
namespace {

struct PointRecord {
  float x = 0;
  float y = 0;
  EMBER_FIELDS(PointRecord, x, y)
};

struct PathRecord {
  std::vector<PointRecord> wps;
  float duration = 1;
  std::string easeType = "Linear";
  std::string pathType = "CatmullRom";
  bool relative = false;
  int loops = 1;
  float delay = 0;
  EMBER_FIELDS(PathRecord, wps, duration, easeType, pathType, relative, loops, delay)
};

std::optional<PathType> ParsePathType(std::string_view name) {
  if (name == "Linear") return PathType::Linear;
  if (name == "CatmullRom") return PathType::CatmullRom;
  return std::nullopt;
}

// Fills `path` only after the checks have passed; an empty result means success.
Problem Read(const TextAsset& source, PathAsset& path) {
  PathRecord record;
  if (Problem problem = source.ReadInto(record)) return problem;
  const std::string file = source.file.string();
  const std::optional<Ease> ease = ParseEase(record.easeType);
  const std::optional<PathType> type = ParsePathType(record.pathType);
  if (!ease) return fmt::format("{}: there is no ease \"{}\"", file, record.easeType);
  if (!type) return fmt::format("{}: there is no path type \"{}\"", file, record.pathType);
  if (record.wps.empty()) return fmt::format("{}: the path has no waypoints", file);

  path = {source.name,     {},           record.duration, *ease, *type,
          record.relative, record.loops, record.delay};
  for (const auto [x, y] : record.wps) path.wps.emplace_back(x, y);
  return std::nullopt;
}

}  // namespace

void PathAsset::StartAt(Vec2 start) {
  if (wps.empty()) return;
  // A copy, because the loop's first pass overwrites the front. With waypoints (0, 0) and (2, -5)
  // and a start of (1, 1), they become (1, 1) and (3, -4).
  const Vec2 first = wps.front();
  for (Vec2& waypoint : wps) waypoint = start + (waypoint - first);
}

std::vector<PathAsset> LoadPathAssets(std::string_view folder) {
  std::vector<PathAsset> paths;
  for (const TextAsset& source : Engine::Get().Resources().LoadAll(folder)) {
    PathAsset path;
    if (const Problem problem = Read(source, path)) {
      LogFailure("{}", *problem);
    } else {
      paths.push_back(std::move(path));
    }
  }
  return paths;
}

}  // namespace ember
