// Counts events towards the daily quests and the achievements. It works in any scene:
//
//   QuestCounters::CheckMission(QuestEvent::BattleWon, 1);
#pragma once

namespace ember {

// The numbers are the `type` of a row in the quest tables.
enum class QuestEvent {
  VideoRequested = 0,
  ShipUpgraded = 2,
  BattleStarted = 3,
  BattleWon = 4,
  DroneUpgraded = 5,
  PowerUpTaken = 6,
  ShipEvolved = 7,
  EnemyDestroyed = 8,
  BossDestroyed = 9,
  StarEarned = 10,
  BoxOpened = 11,
};

namespace QuestCounters {

// Each advances every row of that type, and then saves the progress record.
void CheckMission(QuestEvent type, int number);
void CheckAchievement(QuestEvent type, int number);

}  // namespace QuestCounters
}  // namespace ember
