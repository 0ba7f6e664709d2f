// The one controller of a battle. It brings the ship in, plays the waves (wave_loop.cpp), keeps the
// tally and holds the outcome, and when that is decided it pays the rewards and shows the result.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "battle/battle_outcome.h"
#include "battle/game_state.h"
#include "data/records/game_set.h"
#include "data/records/player_data.h"
#include "data/records/xml_level.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace ember {

class BaseEnemy;
class Camera;
class GameUI;
class PlayerAircraft;
class ResultMultiUI;
class ResultUI;
struct BaseEnemyData;
struct RewardInfo;

class GameController : public Component {
 public:
  static inline Ref<GameController> Instance;

  Ref<Camera> MainCamera;
  Ref<GameUI> gameUI;
  Ref<ResultUI> resultUI;
  Ref<ResultMultiUI> resultMultiUI;

  // The tally.
  GameSet Game;
  int AllEnemyCount = 0;  // Spawned so far, of those that count for the star.
  int EnemyPlayerKill = 0;
  int waveTotalInEndless = 0;

  float CameraSize = 9;  // Half of the height that the camera shows.
  bool IsFirstTimePlay = false;
  bool IsSoundOn = false;
  int currentLevel = 0;  // The level's row in the star grids.
  int currentWave = 0;
  int idBoss = 0;
  bool isBossEndless = false;             // An endless boss is waiting for the field to clear.
  bool isStartBossInEndlessMode = false;  // The field is its own, until its death clears this.
  std::vector<XMLLevel> levelData;        // Read only by GetEnemyData.

  // What the end of the battle leaves for the result pages.
  bool isClaim = false;
  bool isReplay = false;
  bool isRate = false;  // The rating prompt is open.
  int equipIndex = 0;   // 0: equipReward is a weapon; 1: armour.
  EquipData equipReward;
  int numAddCup = 0;
  int goldGranted = 0;  // All the gold that the end of the battle paid, as the duel's result shows.

  // Raised only in a duel, whose link listens.
  Event<float> SendHPData;
  Event<GameState> SendResultGame;
  Event<GameState> AddCupForPlayerMulti;

  // Raised once, when the state becomes Win or Lose.
  Event<> onDecided;

  void Awake() override;
  void Start() override;
  void Update() override;

  // The rules of the result and of the revive are BattleOutcome's.
  const BattleOutcome& Outcome() const { return outcome_; }
  GameState State() const { return outcome_.State(); }
  // The first Win or Lose is final: from then on this does nothing.
  void SetState(GameState state);
  bool IsDecided() const { return outcome_.IsDecided(); }
  // Ask before offering a revive. False once it has been offered or the battle is decided;
  // otherwise the last wave's verdict waits for the ship to come back or for End.
  bool BeginReviveOffer() { return outcome_.OfferRevive(); }
  // The offer was answered, ran out or was withdrawn. Global::isRelife keeps that for the battle;
  // the rules ask the outcome itself.
  void EndReviveOffer();

  // `bossName` counts only outside the campaign and the boss mode. Null if there is none.
  BaseEnemy* StartBoss(std::string_view bossName = {});
  // Empty for a wave that `levelData` does not hold.
  std::vector<XMLUnit> GetEnemyData(int wave) const;

  // The end of the battle. Only the first call of End counts, and an outcome that was already
  // decided holds over its argument.
  void End(GameState state);
  void NextLevel();
  // Cleared, every enemy destroyed, the hull kept; none of them without a win.
  std::array<bool, 3> MissionsMet() const;
  // What the level, or the boss at its difficulty, lists for a first win.
  static const std::vector<RewardInfo>& RewardList();

 private:
  PlayerAircraft& Ship() const;
  Routine Opening();
  void StartGame();

  Routine RanDomWave();
  Routine PlayEndlessBoss(int enemyId);
  Routine AnnounceBoss();
  Routine JudgeLastWave();
  Routine WhilePaused() const;
  void ScaleForEndless(BaseEnemyData& group) const;
  void SpawnGroup(const BaseEnemyData& group);

  // The first step of End: settles the state, and is true only the first time.
  bool Conclude(GameState state);
  void RewardWin();
  void AwardStars();
  void GetReward();
  void GrantGold(int number);
  void GrantEquipment(const RewardInfo& reward);
  Routine AskForRating();
  void ShowResult();
  void ShowResultMulti();

  BattleOutcome outcome_;
};

}  // namespace ember
