// Where the campaign map reads the stars of each level. Levels are counted from 0 here.
#pragma once

namespace ember {

class IMapProgressManager {
 public:
  virtual int LoadLevelStarsCount(int level) = 0;
  virtual void SaveLevelStarsCount(int level, int starsCount) = 0;
  virtual void ClearLevelProgress(int level) = 0;

 protected:
  ~IMapProgressManager() = default;
};

// Keeps the stars in the settings. It serves a map that has been given nothing better.
class HalvikMapProgressManager final : public IMapProgressManager {
 public:
  int LoadLevelStarsCount(int level) override;
  void SaveLevelStarsCount(int level, int starsCount) override;
  void ClearLevelProgress(int level) override;
};

}  // namespace ember
