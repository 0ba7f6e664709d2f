/*
 * Moves the cup counts after duels, checks the numbers that players post against them, and ranks
 * the players. Settle is the one place that changes an existing count; Post only adds a row or
 * raises best_cups, and Top reads. A player without a row counts as holding kStartingCups, and
 * both Settle and Post rely on that.
 */
#include "server/storage/standings.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "server/storage/players.h"
#include "server/storage/statement.h"

namespace ember::server::standings {
namespace {

using soci::into;
using soci::use;

// Adds in 64 bits and then clamps, since an int sum could overflow: 2147483640 and a change of 10
// would stop at 2147483647.
int Moved(int cups, DuelOutcome outcome) {
  return static_cast<int>(
      std::clamp<int64_t>(int64_t{cups} + CupChange(cups, outcome), INT_MIN, INT_MAX));
}

}  // namespace

void Settle(Sql& sql, const std::vector<CupMove>& moves) {
  std::vector<CupMove> ordered = moves;
  // Every server locks the rows in the same order, so none waits for another in a circle.
  std::ranges::sort(ordered, {}, &CupMove::playerId);
  soci::transaction transaction(sql);
  // A player who appears twice gets both moves, the second counted from the result of the first.
  for (const CupMove& move : ordered) {
    // The write holds the row until the end, so the count cannot change between its read and the
    // move.
    Change(sql,
           "INSERT INTO standings (player_id, cups) VALUES (:id, :cups) "
           "ON CONFLICT (player_id) DO UPDATE SET cups = standings.cups",
           move.playerId, kStartingCups);
    int cups = kStartingCups;
    sql << "SELECT cups FROM standings WHERE player_id = :id", into(cups), use(move.playerId);
    Change(sql, "UPDATE standings SET cups = :cups WHERE player_id = :id",
           Moved(cups, move.outcome), move.playerId);
  }
  transaction.commit();
}

PostedCups Post(Sql& sql, const std::string& playerId, int cups) {
  PostedCups posted;
  // Without a row, `counted` keeps the starting cups it was made with.
  sql << "SELECT cups FROM standings WHERE player_id = :id", into(posted.counted), use(playerId);
  const bool listed = sql.got_data();
  std::string socialId;
  sql << "SELECT display_name, COALESCE(social_id, '') FROM players WHERE id = :id",
      into(posted.own.userName), into(socialId), use(playerId);
  posted.own.score = posted.counted;
  posted.own.externalIds = ExternalIds(socialId);
  // A wrong number still gets the true count and the player's own line back, but nothing is
  // written.
  if (cups != posted.counted) return posted;
  posted.borneOut = true;
  if (!listed) {
    // Reached only when `cups` equals the starting count, so the new row changes no standing, but
    // puts the player on the board.
    Change(sql,
           "INSERT INTO standings (player_id, cups) VALUES (:id, :cups) "
           "ON CONFLICT (player_id) DO NOTHING",
           playerId, cups);
  }
  // Copies the row's own count. With cups 120 and best_cups 100 or null it writes 120 and gives
  // true; posting 120 again gives false.
  posted.best = Change(sql,
                       "UPDATE standings SET best_cups = cups "
                       "WHERE player_id = :id AND (best_cups IS NULL OR best_cups < cups)",
                       playerId);
  return posted;
}

std::vector<LeaderboardEntry> Top(Sql& sql, int count) {
  LeaderboardEntry entry;
  std::string socialId;
  soci::statement rows =
      (sql.prepare << "SELECT display_name, cups, COALESCE(social_id, '') FROM standings "
                      "JOIN players ON id = player_id ORDER BY cups DESC, player_id LIMIT :count",
       into(entry.userName), into(entry.score), into(socialId), use(count));
  std::vector<LeaderboardEntry> entries;
  for (rows.execute(); rows.fetch();) {
    // The one entry is reused for all rows, so its rank climbs by one each time. Equal cups still
    // get successive ranks, in order of player id.
    ++entry.rank;
    entry.externalIds = ExternalIds(socialId);
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace ember::server::standings
