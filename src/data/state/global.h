// The choices and switches that outlive a scene: which battle comes next, with which ship, why an
// advert is showing, and the interface texts. It wakes after the tables and before the saves.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/records/game_type.h"
#include "data/state/rt_session_info.h"
#include "data/tables/language_key.h"
#include "engine/core/component.h"
#include "engine/storage/fields.h"

namespace ember {

// The page on which the shop opens.
EMBER_ENUM(ShopState, Gem, Gold);

// What the next advert is for.
EMBER_ENUM(AdsTypes, None, FreeGem, FreeGacha, ReLife, DoubleGold, Open_Game, Close_Game,
           NextLevel);

class Global : public Component {
 public:
  static inline Ref<Global> Instance;

  void Awake() override;

  // The campaign level, or the endless stage counted from 1.
  int Level() const { return level_; }
  // Also loads the level's record into LevelDataController, so set Type first.
  void SetLevel(int level);

  // The next battle.
  GameType Type = GameType::Campaign;
  GameMode Mode = GameMode::Easy;
  int MAX_LEVEL = 80;
  int BossNumber = 1;
  int EndlessMode = 0;  // the stage's index
  bool IsInGame = false;
  bool isPause = false;

  // The hangar.
  int ShipSelected = 1;
  std::string ShipName;
  int ShipIDToTry = -1;    // the ship to go back to after a trial flight
  int PartnerIDToUse = 0;  // the drone slot being edited: 0 left, 1 right
  std::array<int, 3> listAirPlaneMax = {100, 200, 300};  // pieces to evolve from D, C and B

  // The interface.
  LanguageKey currentLanguage;
  // The page lock: a page other than the default one is open. BaseScreenUI::unable is the
  // panel lock; the level map waits while either is set (IsMapBlocked).
  bool unable = false;
  bool IsClosedApp = false;  // the hub ignores the back key
  ShopState shopState = ShopState::Gold;
  bool isVibrate = true;
  bool isTouchCentre = false;
  bool IsIpad = false;
  bool IsDoneRating = false;
  int countOfRating = 1;

  // Adverts.
  AdsTypes adType = AdsTypes::None;
  bool isRelife = false;  // the revive was offered: taken, refused, run out or withdrawn
  int isDoubleGold = 1;   // 2 once the double-gold video has paid; the result reads it once
  bool isWatchAdsForGold = false;
  int WatchVideoAdsIndex = 0;
  bool clickAds = false;

  // A switch for each advert placement.
  bool isReward_by_diamond = true;
  bool isReward_game_faild = true;
  bool isReward_other = true;
  bool isBanner_main = true;
  bool isInterstital_Win = true;
  bool isInterstital_open_game = true;
  bool isInterstital_close_game = true;
  bool isInterstital_change_screen = true;
  bool isInterstital_replace_reward = true;
  bool isNative_advance = true;

  // Duels and rooms.
  bool isMultiPlayer = false;
  std::optional<RTSessionInfo> tempRTSessionInfo;
  int NumPvpPlayers = 0;
  int MultiplayBetCoin = 0;
  int MultiplayBetGems = 0;

  // The editors.
  bool Test = false;  // battles are test flights of the map editor
  bool isEditorMode = false;
  int Wave = 1;

  // The match record is left out, because it holds a secret.
  EMBER_FIELDS(Global, Type, Mode, MAX_LEVEL, BossNumber, EndlessMode, IsInGame, isPause,
               ShipSelected, ShipName, ShipIDToTry, PartnerIDToUse, listAirPlaneMax,
               currentLanguage, unable, IsClosedApp, shopState, isVibrate, isTouchCentre, IsIpad,
               IsDoneRating, countOfRating, adType, isRelife, isDoubleGold, isWatchAdsForGold,
               WatchVideoAdsIndex, clickAds, isReward_by_diamond, isReward_game_faild,
               isReward_other, isBanner_main, isInterstital_Win, isInterstital_open_game,
               isInterstital_close_game, isInterstital_change_screen, isInterstital_replace_reward,
               isNative_advance, isMultiPlayer, NumPvpPlayers, MultiplayBetCoin, MultiplayBetGems,
               Test, isEditorMode, Wave)

 private:
  int level_ = 1;
};

}  // namespace ember
