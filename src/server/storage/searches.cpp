#include "server/storage/searches.h"

#include <algorithm>
#include <chrono>

#include "server/storage/players.h"
#include "server/storage/statement.h"

namespace ember::server::searches {
namespace {

using namespace std::chrono_literals;
using soci::into;
using soci::use;

constexpr auto kLapseTime = 3s;
constexpr auto kLitterTime = 5min;
constexpr int kMaxWaiting = 500;

// Milliseconds on the wall clock, the only one that servers have in common.
long long Ago(std::chrono::milliseconds time) {
  return (std::chrono::system_clock::now().time_since_epoch() - time) / 1ms;
}

}  // namespace

void Add(Sql& sql, const Search& search) {
  const long long now = Ago(0ms);
  Change(sql,
         "INSERT INTO searches (id, server_id, player_id, skill, token_hash, queued_at, alive_at) "
         "VALUES (:id, :server, :player, :skill, :token, :queued, :alive)",
         search.id, search.serverId, search.player.id, search.skill, search.tokenHash, now, now);
}

bool Withdraw(Sql& sql, const std::string& id) {
  return Change(sql, "DELETE FROM searches WHERE id = :id AND found IS NULL", id);
}

void Tend(Sql& sql, const std::string& serverId) {
  Change(sql, "UPDATE searches SET alive_at = :now WHERE server_id = :server AND alive_at < :due",
         Ago(0ms), serverId, Ago(kLapseTime / 3));
  Change(sql, "DELETE FROM searches WHERE alive_at < :limit", Ago(kLitterTime));
}

std::vector<Search> Waiting(Sql& sql) {
  const long long lapsed = Ago(kLapseTime);
  Search search;
  std::string socialId;
  soci::statement rows =
      (sql.prepare << "SELECT s.id, server_id, skill, token_hash, p.id, display_name, "
                      "COALESCE(social_id, '') FROM searches s JOIN players p ON p.id = player_id "
                      "WHERE found IS NULL AND alive_at > :lapsed ORDER BY queued_at LIMIT :count",
       into(search.id), into(search.serverId), into(search.skill), into(search.tokenHash),
       into(search.player.id), into(search.player.displayName), into(socialId), use(lapsed),
       use(kMaxWaiting));
  std::vector<Search> waiting;
  for (rows.execute(); rows.fetch();) {
    search.player.externalIds = ExternalIds(socialId);
    waiting.push_back(search);
  }
  return waiting;
}

bool Claim(Sql& sql, const std::string& firstId, const std::string& secondId,
           const std::string& match) {
  soci::transaction transaction(sql);
  // Every server locks the two rows in the same order, so none waits for another in a circle.
  for (const std::string& id : {std::min(firstId, secondId), std::max(firstId, secondId)}) {
    if (!Change(sql, "UPDATE searches SET found = :found WHERE id = :id AND found IS NULL", match,
                id)) {
      return false;
    }
  }
  transaction.commit();
  return true;
}

std::map<std::string, std::string> Collect(Sql& sql, const std::string& serverId) {
  std::string id;
  std::string match;
  soci::statement rows =
      (sql.prepare << "DELETE FROM searches WHERE server_id = :server AND found IS NOT NULL "
                      "RETURNING id, found",
       into(id), into(match), use(serverId));
  std::map<std::string, std::string> matches;
  for (rows.execute(); rows.fetch();) matches[id] = match;
  return matches;
}

}  // namespace ember::server::searches
