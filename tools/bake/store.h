// Where baked files go: first into a cache that is keyed by what they were made from, and from
// there into the folder that the game reads.
#pragma once

#include <mutex>
#include <set>

#include "bake/system.h"

namespace ember::bake {

// Any number of bakers may share one cache at once: an entry appears whole, or not at all.
class Cache {
 public:
  explicit Cache(const fs::path& folder);

  // `make` writes the file that it is given; it may keep its working files beside it.
  using Maker = std::function<void(const fs::path& file)>;

  // The file made from `inputs`, which must hold everything that affects it. Calls `make` only if
  // there is none yet.
  fs::path Get(std::string_view inputs, std::string_view extension, const Maker& make) const;

 private:
  fs::path folder_;
};

class Output {
 public:
  explicit Output(const fs::path& folder) : folder_(folder) {}

  void Copy(const fs::path& source, const fs::path& name);
  void Write(const fs::path& name, std::string_view content);

  // Removes the files with that extension that this bake did not produce.
  void RemoveStale(std::string_view extension) const;

 private:
  fs::path Claim(const fs::path& name);

  fs::path folder_;
  std::mutex mutex_;
  std::set<fs::path> produced_;
};

}  // namespace ember::bake
