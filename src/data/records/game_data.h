// How far the player has come: stars, missions and the state of the day. Change it in place, then
// call DataController::SaveLocalGameData. The field list is the layout of the save file.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/records/game_type.h"
#include "engine/storage/date_time.h"
#include "engine/storage/fields.h"

namespace ember {

inline constexpr int kStarGridRows = 300;
inline constexpr int kEndlessMissionCount = 10;
inline constexpr int kOnlineGiftCount = 5;
inline constexpr int kDailyGiftCount = 30;

// [level - 1][star] is 1 once earned. The stars: cleared, every enemy destroyed, 80 % hull left.
using StarGrid = std::array<std::array<int, 3>, kStarGridRows>;

// The progress of one quest, achievement or endless mission.
struct Mission {
  int levelMission = 0;  // the step being worked on; -1 after an achievement's last
  int process = 0;       // the count so far; -1 once a daily quest is claimed

  EMBER_FIELDS(Mission, levelMission, process)
};

struct GameData {
  bool IsFirstTimePlay = false;
  int CurrentLevel = 1;  // the highest open campaign level
  int TotalStar = 0;
  StarGrid EasyStar = {};
  StarGrid HardStar = {};
  StarGrid HellStar = {};
  StarGrid BossStar = {};  // [boss - 1][difficulty] is 1 when open
  // One entry for each row of the matching table.
  DynamicArray<Mission> DailyMission;
  DynamicArray<Mission> AchieventMission;
  std::array<Mission, kEndlessMissionCount> EndLessMission = {};
  float CardTimeCountdown = 0;
  float TimeOnlineInday = 0;  // seconds
  DateTime CardResearchTime;  // when the running research began
  int CardIndex = 0;          // its technology, from 1; 0: none
  std::array<bool, kOnlineGiftCount> isOnlineReward = {};
  int numberOfDaily = -1;  // index of today's login gift
  bool isNewDaily = true;  // that gift is waiting
  bool DoneLogin = false;
  std::optional<std::string> TokenUser;  // never log this
  bool isLoginFacebook = false;
  int NumberFreeBossMode = 0;    // free plays left today
  int NumberPlayInBossMode = 0;  // multiplies the price of the next bought play

  StarGrid& Stars(GameMode mode) {
    return mode == GameMode::Easy ? EasyStar : mode == GameMode::Hard ? HardStar : HellStar;
  }

  EMBER_FIELDS(GameData, IsFirstTimePlay, CurrentLevel, TotalStar, EasyStar, HardStar, HellStar,
               BossStar, DailyMission, AchieventMission, EndLessMission, CardTimeCountdown,
               TimeOnlineInday, CardResearchTime, CardIndex, isOnlineReward, numberOfDaily,
               isNewDaily, DoneLogin, TokenUser, isLoginFacebook, NumberFreeBossMode,
               NumberPlayInBossMode)
};

}  // namespace ember
