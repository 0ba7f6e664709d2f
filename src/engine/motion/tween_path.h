// Paths as assets: waypoints with the settings for flying them. A file of the resource store reads
//
//   {"wps": [{"x": 0, "y": 0}, {"x": 2, "y": -5}], "duration": 4,
//    "easeType": "Linear", "pathType": "CatmullRom", "relative": false, "loops": 1, "delay": 0}
//
// where all but "wps" may be left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/motion/ease.h"
#include "engine/motion/path.h"

namespace ember {

struct PathAsset {
  std::string name;
  std::vector<Vec2> wps;
  float duration = 1;
  Ease easeType = Ease::Linear;
  PathType pathType = PathType::CatmullRom;
  bool relative = false;
  int loops = 1;
  float delay = 0;

  // Shifts all the waypoints by one offset, so that the first lies at `start`.
  void StartAt(Vec2 start);
};

// The paths of a resource folder, in natural order. A malformed file is reported and left out.
std::vector<PathAsset> LoadPathAssets(std::string_view folder);

// An object's own copy of a path. It only holds it: `TweenAlong` does the flying.
class TweenPath : public Component, public PathAsset {
 public:
  void CopyFrom(const PathAsset& source) { PathAsset::operator=(source); }
};

}  // namespace ember
