// Every key that the game keeps in the settings store, with its type and what it reads as while it
// is absent:
//
//   if (setting::kIsSoundOn.Get()) ...
//   setting::kCountOfRating.Set(3);
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/engine.h"
#include "engine/storage/settings.h"

namespace ember {

template <class T>
struct SettingKey {
  std::string_view name;
  int fallback = 0;  // of a number or a bool; texts and arrays fall back to empty

  T Get() const {
    const Settings& settings = Engine::Get().Settings();
    if constexpr (std::is_same_v<T, bool>) {
      return settings.GetBool(name, fallback);
    } else if constexpr (std::is_same_v<T, int>) {
      return settings.GetInt(name, fallback);
    } else if constexpr (std::is_same_v<T, float>) {
      return settings.GetFloat(name, static_cast<float>(fallback));
    } else if constexpr (std::is_same_v<T, std::string>) {
      return settings.GetString(name);
    } else {
      return settings.GetIntArray(name);
    }
  }

  void Set(const T& value) const {
    Settings& settings = Engine::Get().Settings();
    if constexpr (std::is_same_v<T, bool>) {
      settings.SetBool(name, value);
    } else if constexpr (std::is_same_v<T, int>) {
      settings.SetInt(name, value);
    } else if constexpr (std::is_same_v<T, float>) {
      settings.SetFloat(name, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      settings.SetString(name, value);
    } else {
      settings.SetIntArray(name, value);
    }
  }

  // Sets it and writes the store at once.
  void Save(const T& value) const {
    Set(value);
    Engine::Get().Settings().Flush();
  }

  void Delete() const { Engine::Get().Settings().DeleteKey(std::string(name)); }
};

namespace setting {

using Flag = SettingKey<bool>;
using Number = SettingKey<int>;
using Text = SettingKey<std::string>;
using Numbers = SettingKey<std::vector<int>>;

// First runs and days.
inline constexpr Text kDMY{"DMY"};                      // the last day on which the game started
inline constexpr Number kIsFirstInApp{"IsFirstInApp"};  // 1 after the first start
inline constexpr Number kIsFirstTimeMusicOn{"IsFirstTimeMusicOn"};  // likewise
inline constexpr Flag kIsFirstTimePlay{"IsFirstTimePlay", true};

// The player's switches.
inline constexpr Flag kIsMusicOn{"IsMusicOn"};
inline constexpr Flag kIsSoundOn{"IsSoundOn"};
inline constexpr Flag kIsTouchCentre{"IsTouchCentre"};
inline constexpr Flag kIsVibrateOn{"IsVibrateOn"};

// Set by hand in the file.
inline constexpr Flag kDeveloperMode{"DeveloperMode"};

// Which drone kind is which in the saves and counts, and the drones that a turn to this order
// wrote, while it is under way (data/saves/drone_order.h).
inline constexpr Number kDroneOrder{"drone_order"};
inline constexpr Numbers kDroneOrderTurned{"drone_order_turned"};

// The hangar's counts, for analytics.
inline constexpr Numbers kDroneUpgradeCount{"drone_upgrade_count"};
inline constexpr Numbers kPlaneUpgradeCount{"plane_upgrade_count"};
inline constexpr Numbers kSkillUpgradeCount{"skill_upgrade_count"};
inline constexpr Numbers kEvolveCharacter{"evolvecharacter"};

// The rating prompt.
inline constexpr Flag kIsDoneRating{"IsDoneRating"};
inline constexpr Number kCountOfRating{"CountOfRating", 1};

// The daily gift.
inline constexpr Numbers kDailyGift{"DailyGift"};
inline constexpr Number kIsRecvGift{"IsRecvGift"};
inline constexpr Number kNumberOfDayGift{"NumberOfDayGift"};

// The online-time gifts.
inline constexpr Numbers kCheckButtonClicked{"CheckButtonClicked"};
inline constexpr Numbers kListRewarded{"listRewarded"};
inline constexpr Text kDateTime{"date_time"};

// The achievement list.
inline constexpr Numbers kAchievementProcessing{"AchievementProcessing"};
inline constexpr Numbers kLevelCurrent{"LevelCurrent"};

// Adverts and the account.
inline constexpr Number kAllAdsClick{"AllAdsClick"};
inline constexpr Text kDisplayName{"displayName"};

}  // namespace setting
}  // namespace ember
