// The owner of the saved game. It loads the two records when it wakes, recognises a new day, counts
// the time online and writes a record back whenever whoever changed it asks.
#pragma once

#include <string>
#include <string_view>

#include "data/records/game_data.h"
#include "data/records/player_data.h"
#include "data/records/reward_info.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/storage/files.h"

namespace ember {

class Image;

class DataController : public Component {
 public:
  static constexpr std::string_view kPlayerFile = "bs.gd";
  static constexpr std::string_view kProgressFile = "bs-gds.gd";

  static inline Ref<DataController> Instance;
  // The answer to the last probe; false until there is one.
  static inline bool isConnect = false;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // Write Player, and Data. A failure is logged, and the next save tries again.
  void SaveLocal() { SavePlayer(Durability::Cached); }
  void SaveLocalGameData() { SaveProgress(Durability::Cached); }
  // Writes Data once the frame's work is done, however often it is asked in the frame: the counters
  // that every fallen enemy moves then cost one write a frame, not two an enemy.
  void SaveLocalGameDataAtFrameEnd() { progressDue_ = true; }

  // Starts a probe, whose answer arrives in isConnect.
  void isConnectInternet();

  // Announce a grant, a change of the currencies, and a new piece ("w" or "a").
  static void Expose(const RewardInfo& item);
  static void SetInfoUser();
  static void ExposeEquip(EquipData equip, std::string_view kind);

  // The rank, 0 to 14, that a number of cups holds; and its emblem.
  static int RankOf(int cups);
  static void GetAvatarRankUser(Image& image, int cups);

  PlayerData Player;
  GameData Data;

  bool isNewDay = false;         // this is the first start of the calendar day
  bool isFirsTimeInApp = false;  // and this, the first ever
  bool screen_equal = false;     // the screen is squatter than 9:16
  float TimeOnline = 0;          // the online-time gifts keep these two
  bool isStopTime = true;
  Ref<Image> AvatarPartner;  // receives the picture of a duel's opponent

  // Raised when the game loses the focus or quits, just before both records are written: the last
  // chance for a screen to put its state into them.
  Event<> onFocusLost;

 private:
  void LoadLocal();
  void LoadLocalGameData();
  // A save that this user may not read is neither read nor written over, and the player is told.
  void LeaveAlone(bool& leftAlone, const Problem& forbidden);
  void SettleDrones();
  void CheckForNewDay();
  void FillShipDefaults();
  void NoteFirstStart();
  Routine CountTimeOnline();

  bool SavePlayer(Durability durability);
  void SaveProgress(Durability durability);
  void SaveBeforeLeaving();

  // Until the records are loaded, writing them would wipe the player's game.
  bool loaded_ = false;
  bool playerLeftAlone_ = false;
  bool progressLeftAlone_ = false;
  // A new day whose resets have not reached the progress file yet.
  std::string unsavedDay_;
  // Data has changed in this frame and waits for its end to be written.
  bool progressDue_ = false;
};

}  // namespace ember
