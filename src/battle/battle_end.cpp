// GameController, once the battle is decided: stars, rewards, the result page and the next level.
#include "battle/game_controller.h"
#include "battle/level_prizes.h"
#include "battle/ship/player_aircraft.h"
#include "data/saves/data_controller.h"
#include "data/saves/quest_counters.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "data/state/notifications.h"
#include "data/tables/level_data_controller.h"
#include "engine/core/world.h"
#include "screens/boot/loading_scene.h"
#include "screens/boot/scene_names.h"
#include "screens/pages/page_names.h"
#include "screens/pages/ui_server.h"
#include "screens/results/level_finish.h"
#include "screens/results/result_multi_ui.h"
#include "screens/results/result_ui.h"

namespace ember {
namespace {

// Seconds between the settled end of a battle and its result page.
constexpr float kResultDelay = 0.5f;
constexpr float kHullForStar = 0.8f;
constexpr int kGoldPerStar = 500;
constexpr int kLevelsPerRatingPrompt = 10;
constexpr size_t kClearedStar = 0;

GameData& Progress() { return DataController::Instance->Data; }

void Grant(const RewardInfo& reward) { Common::Reward(reward, true); }

// A 1 in BossStar opens that difficulty: a win on Easy opens Hard, any other win opens Hell.
// BossNumber counts from 1, hence the subtraction.
void OpenNextBossDifficulty() {
  const Global& global = *Global::Instance;
  const GameMode next = global.Mode == GameMode::Easy ? GameMode::Hard : GameMode::Hell;
  Progress().BossStar[global.BossNumber - 1][static_cast<int>(next)] = 1;
}

// The test is for equality, so the prompt belongs to one exact level: with countOfRating at 2 it
// is due while CurrentLevel is 20.
bool IsTimeToAskForRating() {
  const Global& global = *Global::Instance;
  return !global.IsDoneRating && global.Type == GameType::Campaign &&
         Progress().CurrentLevel == global.countOfRating * kLevelsPerRatingPrompt;
}

// `wanted`, or the hardest difficulty below it that is open for the level in that row.
GameMode OpenDifficulty(GameMode wanted, int row) {
  // Each difficulty opens with the cleared star of the one below. With Easy cleared and Hard not,
  // a wanted Hell comes back as Hard and a wanted Easy stays Easy.
  if (!Progress().EasyStar[row][kClearedStar]) return GameMode::Easy;
  if (!Progress().HardStar[row][kClearedStar]) return std::min(wanted, GameMode::Hard);
  return wanted;
}

}  // namespace

// The order matters: the verdict is settled first, then rewards are paid, then saved, and the page
// comes last because it reads Game.Gold when it opens.
void GameController::End(GameState state) {
  const Global& global = *Global::Instance;
  // A test flight earns nothing, and ends in the editor that began it.
  if (global.Test || global.isEditorMode) {
    StopAllRoutines();
    return World::Get().LoadScene(global.Test ? kMapEditorScene : kWaveEditorScene);
  }
  // A call that Conclude turns down pays, saves and shows nothing.
  if (!Conclude(state)) return;
  Log("{} {} {} {}", static_cast<int>(global.Type), static_cast<int>(State()), currentLevel,
      global.Level());

  const bool won = State() == GameState::Win;
  if (won) RewardWin();
  // Won or lost, an endless run's page tells the gold picked up as received.
  if (global.Type == GameType::Endless) GrantGold(Game.Gold);
  if (global.Type != GameType::Try) {
    DataController::Instance->SaveLocalGameData();
    DataController::Instance->SaveLocal();
  }

  if (global.isMultiPlayer) {
    SendResultGame(State());
    AddCupForPlayerMulti(State());
    Invoke(&GameController::ShowResultMulti, kResultDelay);
  } else if (won && IsTimeToAskForRating()) {
    Log("Rate here");
    // AskForRating schedules ShowResult itself once the question is closed, so it must not be
    // scheduled here as well.
    StartRoutine(AskForRating());
  } else {
    Invoke(&GameController::ShowResult, kResultDelay);
  }
}

// In the order of the stars: the win itself, every enemy destroyed, and enough hull left, which is
// 160 of 200 points. An enemy that escapes stays in the total but not in the kills, so 9 of 10
// misses the second star. Without a win the empty braces give three times false.
std::array<bool, 3> GameController::MissionsMet() const {
  if (State() != GameState::Win) return {};
  const BaseUnitData& hull = Ship().Data;
  return {true, EnemyPlayerKill == AllEnemyCount, hull.CurrentHP >= kHullForStar * hull.HP};
}

const std::vector<RewardInfo>& GameController::RewardList() {
  const Global& global = *Global::Instance;
  const LevelDataController& tables = *LevelDataController::Instance;
  if (global.Type != GameType::Boss) return tables.levelData->Reward;
  const ListBossModeConfig& boss = tables.lsBossConfig[global.BossNumber - 1];
  return boss.lsBossConfig[static_cast<int>(global.Mode)].Reward;
}

// AwardStars must run before GetReward, which needs its isReplay and the star gold that it adds to
// Game.Gold.
void GameController::RewardWin() {
  QuestCounters::CheckMission(QuestEvent::BattleWon, 1);
  const GameType type = Global::Instance->Type;
  if (type == GameType::Boss) OpenNextBossDifficulty();
  if (type == GameType::Campaign) AwardStars();
  if (type == GameType::Boss || type == GameType::Campaign) GetReward();
}

void GameController::AwardStars() {
  const GameMode mode = Global::Instance->Mode;
  auto& held = Progress().Stars(mode)[currentLevel];
  const bool isEasy = mode == GameMode::Easy;
  // Read before the loop below writes to held, otherwise a first win would already look like a
  // replay.
  isReplay = isEasy ? std::ranges::any_of(held, std::identity()) : held[kClearedStar] != 0;
  if (isEasy) Game.Percent_blood = static_cast<int>(Ship().Data.CurrentHP / Ship().Data.HP * 100);

  const std::array<bool, 3> met = MissionsMet();
  for (size_t star = 0; star < met.size(); ++star) {
    // A mission not met leaves its star alone; exchange marks a met one and tells whether it was
    // held before. With {1, 0, 0} held and the first two met, only the second star counts and pays
    // 500 gold.
    if (!met[star] || std::exchange(held[star], 1) != 0) continue;
    ++Progress().TotalStar;
    Game.Gold += kGoldPerStar;
    if (isEasy) ++Game.Star;
    QuestCounters::CheckAchievement(QuestEvent::StarEarned, 1);
  }
}

void GameController::GetReward() {
  const Global& global = *Global::Instance;
  const LevelPrizes prizes{global.Level(), global.Mode, isReplay};
  const bool isCampaign = global.Type == GameType::Campaign;
  if (!isReplay) {
    // Copied by value: RewardList refers into the level tables, and scaling the number must not
    // change them.
    for (RewardInfo reward : RewardList()) {
      if (reward.id == RewardKind::ShipPieces && isCampaign) {
        reward.number = prizes.ShipPieces(reward.number);
      }
      if (reward.id == RewardKind::ShipPieces || reward.id == RewardKind::Gems) Grant(reward);
      if (reward.id == RewardKind::Equipment) GrantEquipment(reward);
    }
  }

  // Game.Gold already holds the star gold here, so that passes through the same formula, on a
  // replay too.
  Game.Gold = prizes.Gold(Game.Gold, DataController::Instance->Player.Tech_Player[tech::kGold]);
  if (!isCampaign) return;
  GrantGold(Game.Gold);
  Grant({.id = RewardKind::DronePieces, .number = prizes.DronePieces()});
}

void GameController::GrantGold(int number) {
  Grant({.id = RewardKind::Gold, .number = number});
  goldGranted += number;
}

void GameController::GrantEquipment(const RewardInfo& reward) {
  const std::optional<Common::DrawnEquip> drawn = Common::RandomEquip(reward);
  if (!drawn) return;
  equipIndex = drawn->isArmour ? 1 : 0;
  equipReward = drawn->piece;
  Log("EQUIP {} {}", equipIndex, static_cast<int>(Global::Instance->Mode));
}

// isRate is raised before the page opens and polled once a frame; the routine goes on only when
// code outside it clears the flag.
Routine GameController::AskForRating() {
  isRate = true;
  UIServer::main->ShowPage(kRatePage);
  kShowRate.Post();
  while (isRate) co_await NextFrame();
  Invoke(&GameController::ShowResult, kResultDelay);
}

void GameController::ShowResult() {
  UIServer::main->ShowPage(ResultUI::kPage);
  Log("Result : {}", static_cast<int>(State()));
  resultUI->SetUp(State(), Game.Score, Game.Gold);
  resultUI->ShowUp("", true, false);
}

void GameController::ShowResultMulti() {
  resultMultiUI->Setup(State());
  resultMultiUI->ShowUp("", true, false);
}

void GameController::NextLevel() {
  // A second press must not skip a level.
  if (World::Get().IsLoading()) return;
  Global& global = *Global::Instance;
  const int level = global.Level();
  if (level >= global.MAX_LEVEL) return LoadingScene::Instance->ChangeScene(kMainScene);

  // Rows are counted from 0, so this level's number is the next one's row.
  global.Mode = OpenDifficulty(global.Mode, level);
  ReportLevelFinish(FinishAction::NextLevel);
  global.SetLevel(level + 1);
  Time::SetScale(1);
  World::Get().LoadSceneInBackground(kBattleScene);
}

}  // namespace ember
