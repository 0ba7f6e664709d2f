// An older list of achievements. It shows the levels and the progress that the settings hold, which
// nothing raises, and it pays nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/storage/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ember {

struct AchievementItem {
  std::string AchievementInfo;  // "{0}" stands for the target.
  std::vector<int> ListLevel;   // The target of each level; 0 when there is no further one.

  EMBER_FIELDS(AchievementItem, AchievementInfo, ListLevel)
};

struct AchievementDataList {
  std::vector<AchievementItem> ListAchievement;

  EMBER_FIELDS(AchievementDataList, ListAchievement)
};

class AchievementTaskItem : public Component {
 public:
  Ref<Text> infoTxt, processLoadTxt, diamondTxt;
  Ref<Image> processLoadImg;
};

class Achievement : public Component {
 public:
  static inline Ref<Achievement> Instance;

  std::string meta;  // The resource that lists the achievements.
  Ref<Object> content;
  // Adds a row to the list.
  std::function<AchievementTaskItem&(Object& list)> achievementItemPref;
  Ref<Object> noti;
  Ref<Text> notiTxt;

  void Awake() override;

  void AchievementShow(bool shown);

 private:
  // The rows that can be shown.
  std::vector<Ref<Object>> lsAchie;
};

}  // namespace ember
