/*
 * Loads the player and progress records, brings them up to date and writes them back on request.
 * Awake works in a fixed order: load both, open the gate `loaded_`, settle the drones, look for a
 * new day, save. Every later write passes through SavePlayer or SaveProgress, which refuse while
 * the gate is shut or the file is to be left alone. The settings hold the last day and the drone
 * order, and their writes are ordered against those of the two records.
 */
#include "data/saves/data_controller.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "data/saves/day_change.h"
#include "data/saves/drone_order.h"
#include "data/saves/gem_deposit.h"
#include "data/saves/record_repair.h"
#include "data/saves/save_file.h"
#include "data/saves/saves_kept.h"
#include "data/state/global.h"
#include "data/state/notifications.h"
#include "data/state/setting_keys.h"
#include "data/tables/level_data_controller.h"
#include "engine/core/log.h"
#include "engine/storage/clock.h"
#include "engine/ui/image.h"
#include "services/backend/connectivity.h"

namespace ember {
namespace {

constexpr float kSquatScreenRatio = 1.7777f;
constexpr int kFreeBossPlaysPerDay = 3;

constexpr int kCupsForFirstRank = 1000;
constexpr int kCupsPerRank = 200;
constexpr int kTopRank = 14;

std::filesystem::path InDataFolder(std::string_view name) {
  return Engine::Get().Config().home / name;
}

const Sprite* SprRankUser(int rank) { return GetSprite(fmt::format("rank_{}", rank)); }

void BeginDay(GameData& progress) {
  progress.isOnlineReward.fill(false);
  for (Mission& quest : progress.DailyMission) quest.process = 0;
  progress.isNewDaily = true;
  progress.NumberFreeBossMode = kFreeBossPlaysPerDay;
  progress.NumberPlayInBossMode = 1;
  // Steps to the next gift and wraps: -1 becomes 0, and kDailyGiftCount - 1 goes back to 0.
  progress.numberOfDaily = (progress.numberOfDaily + 1) % kDailyGiftCount;
}

DroneOrderNote StoredDroneOrder() {
  return {.order = setting::kDroneOrder.Get(),
          .turned = setting::kDroneOrderTurned.Get(),
          .upgradeCounts = setting::kDroneUpgradeCount.Get()};
}

// The old order and an empty `turned` are stored as absent keys. Empty counts leave the stored
// ones untouched.
void StoreDroneOrder(const DroneOrderNote& note) {
  if (note.order == DroneOrderNote::kOldOrder) {
    setting::kDroneOrder.Delete();
  } else {
    setting::kDroneOrder.Set(note.order);
  }
  if (note.turned.empty()) {
    setting::kDroneOrderTurned.Delete();
  } else {
    setting::kDroneOrderTurned.Set(note.turned);
  }
  if (!note.upgradeCounts.empty()) setting::kDroneUpgradeCount.Set(note.upgradeCounts);
}

// The note in the settings file, the drones in the player file.
class DronesInFolder final : public DroneOrderFiles {
 public:
  explicit DronesInFolder(std::function<bool()> writePlayer)
      : writePlayer_(std::move(writePlayer)) {}

  bool WriteNote(const DroneOrderNote& note) override {
    StoreDroneOrder(note);
    // SettleDroneOrder goes on to the next file only if this succeeds, so it has to wait for the
    // disk.
    return Engine::Get().Settings().Flush(Durability::OnDisk);
  }
  bool WritePlayer() override { return writePlayer_(); }

 private:
  std::function<bool()> writePlayer_;
};

}  // namespace

void DataController::Awake() {
  Instance = this;
  // A broken table has stopped the start.
  if (Engine::Get().IsQuitting()) return;

  Global::Instance->IsDoneRating = setting::kIsDoneRating.Get();
  Global::Instance->countOfRating = setting::kCountOfRating.Get();
  isConnectInternet();

  LoadLocal();
  LoadLocalGameData();
  // Has to precede SettleDrones, which may write the player through SavePlayer, and that refuses
  // until this is set.
  loaded_ = true;
  // Also has to precede the saves below and NoteFirstStart: they leave the marks by which a folder
  // counts as started before.
  SettleDrones();
  CheckForNewDay();
  SaveLocal();
  SaveLocalGameData();

  const Vec2 screen = Engine::Get().ScreenSize();
  // Height over width: 768x1024 gives 1.33 and is squat, 1080x1920 gives 1.7778 and just is not.
  screen_equal = screen.y / screen.x <= kSquatScreenRatio;
  if (screen_equal) Log("screen 3x4");

  StartRoutine(CountTimeOnline());
  Global::Instance->ShipSelected = Player.PlayerIDUsed;
}

void DataController::Start() {
  if (!loaded_) return;
  // A record without ship classes is a fresh one. Awake has copied its ship number 0 into
  // ShipSelected; the defaults set both to 1.
  if (Player.PlayerClass.empty()) FillShipDefaults();
  SaveLocal();
  NoteFirstStart();
}

// Late in the frame, paused or not; a count that comes later still is written in the next one.
void DataController::LateUpdate() {
  if (progressDue_) SaveProgress(Durability::Cached);
}

void DataController::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) SaveBeforeLeaving();
}

void DataController::OnApplicationQuit() { SaveBeforeLeaving(); }

void DataController::OnDestroy() {
  // Writes a count that was asked for after the last LateUpdate.
  if (progressDue_) SaveProgress(Durability::Cached);
  isConnect = false;
}

void DataController::LoadLocal() {
  Problem forbidden;
  // Any failed read falls back to a default record; `forbidden` then decides whether saves may
  // replace the file.
  if (ReadSave(InDataFolder(kPlayerFile), Player, &forbidden)) return Repair(Player);
  Player = {};
  LeaveAlone(playerLeftAlone_, forbidden);
  // A fresh record begins a day; one left alone is no fresh one.
  if (!forbidden) setting::kDMY.Set("");
}

void DataController::LoadLocalGameData() {
  Log("{}", Engine::Get().Config().home.string());
  Problem forbidden;
  if (!ReadSave(InDataFolder(kProgressFile), Data, &forbidden)) Data = {};
  LeaveAlone(progressLeftAlone_, forbidden);
  const LevelDataController& tables = *LevelDataController::Instance;
  // Fresh progress is repaired too, against the quest tables, so LevelDataController must be ready
  // before this wakes.
  Repair(Data, tables.dailyQuest, tables.achieQuest);
}

void DataController::LeaveAlone(bool& leftAlone, const Problem& forbidden) {
  leftAlone = forbidden.has_value();
  // Writing over it would lose what it holds, and playing on in silence would seem to.
  if (forbidden) SavesKept::Get().Tell(*forbidden);
}

void DataController::SettleDrones() {
  // Either is left by every start that got as far as its first frame or its first day.
  const bool startedBefore = setting::kIsFirstInApp.Get() != 0 || !setting::kDMY.Get().empty();
  DroneOrderNote note = StoredDroneOrder();
  DronesInFolder files([this] { return SavePlayer(Durability::OnDisk); });
  SettleDroneOrder(Player, note, startedBefore, files);
  // A note that could not be written goes back to what the file holds.
  StoreDroneOrder(note);
}

void DataController::CheckForNewDay() {
  const DateTime now = Engine::Get().Clock().Now();
  const std::string today = now.DayMonthYear();
  const std::string lastDay = setting::kDMY.Get();
  // A progress record that has had no day yet gets its resets even if the settings already name
  // today.
  const bool neverSawADay = Data.numberOfDaily < 0;
  const DayChange change = neverSawADay
                               ? DayChange::NewDay
                               : ChangeOfDay(now, lastDay, Engine::Get().Clock().CameBack());
  isNewDay = change == DayChange::NewDay;
  if (change == DayChange::ClockWasAhead) {
    Log("The last day the game started, {}, is still to come; today takes its place", lastDay);
    // Noted at once, since no resets have to reach the progress file first.
    setting::kDMY.Set(today);
  }
  if (!isNewDay) return;
  BeginDay(Data);
  // SaveProgress moves this into the settings once the resets are written.
  unsavedDay_ = today;
}

void DataController::FillShipDefaults() {
  Player.PlayerClass.assign(kShipCount, CharacterClass::D);
  Player.PlayerAircraftLevels.assign(kShipCount, 0);
  // Ship 1 is owned, at level 1; the others stay at 0.
  Player.PlayerAircraftLevels.front() = 1;
  Player.AirPlanePiece.resize(kShipCount);
  Player.PlayerIDUsed = Global::Instance->ShipSelected = 1;
  Player.currentAircraft = LevelDataController::Instance->lsCharacters[0].listCharacterStarts[0];
}

void DataController::NoteFirstStart() {
  if (setting::kIsFirstInApp.Get() != 0) return;
  isFirsTimeInApp = true;
  setting::kIsFirstInApp.Set(1);
  // The counts take their length from the lists, so FillShipDefaults must have run by now.
  setting::kDroneUpgradeCount.Set(std::vector<int>(Player.ListDrone.size()));
  setting::kPlaneUpgradeCount.Set(std::vector<int>(Player.PlayerClass.size()));
}

Routine DataController::CountTimeOnline() {
  for (;;) {
    // Counts in memory only, the first second at once; the total reaches the disk with the next
    // save of Data.
    Data.TimeOnlineInday += 1;
    co_await Seconds(1);
  }
}

bool DataController::SavePlayer(Durability durability) {
  if (!loaded_ || playerLeftAlone_) return false;
  const int gemsInHand = Player.TotalDiamond;
  // With 50 gems in hand and 30 held, the file gets 80 while the player keeps 50.
  AddClamped(Player.TotalDiamond, GemDeposit::Get().Held());
  Problem failure;
  const std::filesystem::path file = InDataFolder(kPlayerFile);
  const bool saved = WriteSave(file, Player, durability, &failure);
  // Restored from the copy, not by subtraction, because the sum may have been clamped.
  Player.TotalDiamond = gemsInHand;
  SavesKept::Get().NoteWrite(file, failure);
  return saved;
}

void DataController::SaveProgress(Durability durability) {
  // Cleared even if the write is refused or fails, so LateUpdate does not retry every frame.
  progressDue_ = false;
  if (!loaded_ || progressLeftAlone_) return;
  Problem failure;
  const std::filesystem::path file = InDataFolder(kProgressFile);
  const bool saved = WriteSave(file, Data, durability, &failure);
  SavesKept::Get().NoteWrite(file, failure);
  // After a failed write `unsavedDay_` stays, and the next save that succeeds notes the day.
  if (!saved || unsavedDay_.empty()) return;
  // Only now does the day count as begun; noted any earlier, a crash would lose its resets.
  setting::kDMY.Set(std::exchange(unsavedDay_, ""));
  Engine::Get().Settings().Flush();
}

void DataController::SaveBeforeLeaving() {
  Player.KeyCurrentOnlineTime = TimeOnline;
  Player.isQuitGame = true;
  // Listeners may still change both records here, so it comes before the writes.
  onFocusLost();
  SavePlayer(Durability::OnDisk);
  SaveProgress(Durability::OnDisk);
}

void DataController::isConnectInternet() {
  // The callback captures nothing and sets a static, so a late answer touches no member of this
  // component.
  ProbeConnectivity(*this, [](bool connected) {
    isConnect = connected;
    Log("The internet is {}", connected ? "reachable" : "out of reach");
  });
}

void DataController::Expose(const RewardInfo& item) { kExposeReward.Post(item); }

void DataController::SetInfoUser() { kSetPlayerInfoUI.Post(); }

void DataController::ExposeEquip(EquipData equip, std::string_view kind) {
  kExposeEquip.Post(equip, kind);
}

int DataController::RankOf(int cups) {
  if (cups < kCupsForFirstRank) return 0;
  // 1000 to 1199 cups give rank 1, 1200 gives 2, and from 3600 on it stays at 14.
  return std::min((cups - kCupsForFirstRank) / kCupsPerRank + 1, kTopRank);
}

void DataController::GetAvatarRankUser(Image& image, int cups) {
  image.sprite = SprRankUser(RankOf(cups));
}

}  // namespace ember
