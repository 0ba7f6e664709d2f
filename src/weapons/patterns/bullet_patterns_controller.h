// The register of the pattern and bullet templates. It keeps one sleeping instance of each, to be
// read and copied.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace ember {

class BaseBullet;
class BulletPattern;

class BulletPatternsController : public Component {
 public:
  static constexpr std::string_view kPatternFolder = "BulletPatterns";
  static constexpr std::string_view kBulletFolder = "Bullets";
  // The first pattern, which fires nothing.
  static constexpr std::string_view kNoPattern = "0-None";

  static inline Ref<BulletPatternsController> Instance;

  // The lists are in the order of their folders.
  std::vector<Ref<BulletPattern>> ListBulletPatterns;
  std::vector<Ref<BaseBullet>> ListBullets;
  std::map<std::string, Ref<BulletPattern>, std::less<>> BulletPatterns;
  std::map<std::string, Ref<BaseBullet>, std::less<>> Bullets;

  void Awake() override { Instance = this; }

  // Only the first call does anything.
  void LoadBulletData();
  // Loads if need be. Null for an unknown name.
  const BulletPattern* FindPattern(std::string_view name);

 private:
  bool loaded_ = false;
};

}  // namespace ember
