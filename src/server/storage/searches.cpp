/*
 * Keeps the match queue in tables that several servers work on at once. A search is added with no
 * match, is tied to a proposal by Propose, is marked as accepted by its own server in Tend, and
 * leaves through Collect once the proposal is sealed. Servers talk to each other only through
 * these rows, so each change of state is an UPDATE or DELETE that names the state it expects, and
 * its row count tells whether this server was the one to make it. The duels table follows the
 * sealing and remembers the latest match of each player.
 */
#include "server/storage/searches.h"

#include <algorithm>
#include <chrono>

#include "server/storage/players.h"
#include "server/storage/statement.h"

namespace ember::server {
namespace {

using namespace std::chrono_literals;
using soci::into;
using soci::use;

constexpr auto kHeartbeat = 1s;     // How often a server that tends the queue says it is alive.
constexpr auto kLapseTime = 3s;     // After which a silent server's searches are not matched.
constexpr auto kTakeUpTime = 3s;    // For both servers to take up a proposal.
constexpr auto kGoneTime = 30s;     // After which a silent server's searches are cleared away.
constexpr auto kSealedTime = 5min;  // For a sealed match to reach both players.
constexpr auto kForgetTime = 24h;   // For servers and duels that nobody has heard of since.
// Bounds only the searches of other servers in Waiting; a server's own are all read.
constexpr int kMaxOthersWaiting = 500;

// Milliseconds on the wall clock, the only one that servers have in common.
long long Ago(std::chrono::milliseconds time) {
  return (std::chrono::system_clock::now().time_since_epoch() - time) / 1ms;
}

// Tend may call this far more often than the heartbeat, so the WHERE skips needless writes. With
// alive_at at 10000, a call at 10400 compares it with 9400 and leaves the row; a call at 11001
// compares it with 10001 and writes.
void SayAlive(Sql& sql, const std::string& serverId) {
  Change(sql,
         "INSERT INTO servers (id, alive_at) VALUES (:id, :now) ON CONFLICT (id) "
         "DO UPDATE SET alive_at = excluded.alive_at WHERE servers.alive_at < :due",
         serverId, Ago(0ms), Ago(kHeartbeat));
}

// Takes back a proposal that is not sealed, and gives whether it did. The searches that had taken
// it up wait again; those that had not are dropped with it, if `dropUntaken`, or wait again too.
// The steps run in this order so that a search taken up meanwhile is never left in no match.
bool Undo(Sql& sql, const std::string& matchId, bool dropUntaken) {
  // This delete decides the race with sealing: either it removes the unsealed row, or the row is
  // sealed or gone and nothing else here may be touched.
  if (!Change(sql, "DELETE FROM proposals WHERE id = :id AND sealed = 0", matchId)) return false;
  // Must come before the next update, which clears the match_id and accepted that this one selects
  // by.
  if (dropUntaken) Change(sql, "DELETE FROM queue WHERE match_id = :id AND accepted = 0", matchId);
  Change(sql, "UPDATE queue SET match_id = NULL, accepted = 0 WHERE match_id = :id", matchId);
  return true;
}

// Withdraws the search; a sealed match stands, and with `evenSealed` loses the search all the same.
bool Remove(Sql& sql, const std::string& id, bool evenSealed) {
  std::string matchId;
  // The indicator receives the null of a search that has no match yet; SOCI throws on a null read
  // without one.
  soci::indicator matched = soci::i_null;
  sql << "SELECT match_id FROM queue WHERE id = :id", into(matchId, matched), use(id);
  if (!sql.got_data()) return true;
  // An unsealed proposal is undone first, with the partner sent back to waiting rather than
  // dropped, since it is this search that leaves. If the match is sealed and `evenSealed` is
  // false, nothing has been changed.
  if (matched == soci::i_ok && !Undo(sql, matchId, /*dropUntaken=*/false) && !evenSealed) {
    return false;
  }
  Change(sql, "DELETE FROM queue WHERE id = :id", id);
  return true;
}

// Call it in the transaction that seals the match, so that no sealed match stands without its
// duels. The upsert replaces a player's older duel, which keeps one row for each player.
void BeginDuels(Sql& sql, const std::string& matchId) {
  std::string playerId;
  soci::statement rows = (sql.prepare << "SELECT player_id FROM queue WHERE match_id = :id",
                          into(playerId), use(matchId));
  // The ids are all read before the first insert, so the connection is not asked to write in the
  // middle of a result.
  std::vector<std::string> players;
  for (rows.execute(); rows.fetch();) players.push_back(playerId);
  for (const std::string& player : players) {
    Change(sql,
           "INSERT INTO duels (player_id, match_id, since) VALUES (:player, :match, :now) "
           "ON CONFLICT (player_id) DO UPDATE SET match_id = excluded.match_id, "
           "since = excluded.since",
           player, matchId, Ago(0ms));
  }
}

// `search` and `socialId` must be the very variables bound to `rows`: each fetch overwrites them,
// and the push stores a copy. The external ids are not a column, so they are set anew for every
// row, or one player's would carry over to the next.
std::vector<Search> Read(soci::statement& rows, Search& search, std::string& socialId) {
  std::vector<Search> found;
  for (rows.execute(); rows.fetch();) {
    search.player.externalIds = ExternalIds(socialId);
    found.push_back(search);
  }
  return found;
}

// The order of the columns is the order of the into() calls in Waiting; change both together.
// COALESCE turns a missing social id into an empty string, so no indicator is needed.
constexpr char kSearchColumns[] =
    "SELECT q.id, q.server_id, q.skill, q.token_hash, p.id, p.display_name, "
    "COALESCE(p.social_id, '') FROM queue q JOIN players p ON p.id = q.player_id ";

}  // namespace

namespace searches {

void Add(Sql& sql, const Search& search) {
  soci::transaction transaction(sql);
  // Before the search, or another server could take it for the leftover of one that has gone.
  SayAlive(sql, search.serverId);
  std::string earlier;
  sql << "SELECT id FROM queue WHERE player_id = :player", into(earlier), use(search.player.id);
  // Even a sealed match gives way here, because the player has started over. The partner's row in
  // that match is left alone and can still be collected.
  if (sql.got_data()) Remove(sql, earlier, /*evenSealed=*/true);
  Change(sql, "DELETE FROM duels WHERE player_id = :player", search.player.id);
  const long long now = Ago(0ms);
  Change(sql,
         "INSERT INTO queue (id, server_id, player_id, skill, token_hash, queued_at) "
         "VALUES (:id, :server, :player, :skill, :token, :queued)",
         search.id, search.serverId, search.player.id, search.skill, search.tokenHash, now);
  transaction.commit();
}

bool Withdraw(Sql& sql, const std::string& id) {
  soci::transaction transaction(sql);
  const bool withdrawn = Remove(sql, id, /*evenSealed=*/false);
  transaction.commit();
  return withdrawn;
}

void Tend(Sql& sql, const std::string& serverId) {
  SayAlive(sql, serverId);
  // Only the server that holds the connection accepts for a search, so acceptance also shows that
  // this server is still running.
  Change(sql,
         "UPDATE queue SET accepted = 1 WHERE server_id = :server AND accepted = 0 "
         "AND match_id IS NOT NULL",
         serverId);

  std::string matchId;
  std::vector<std::string> ready;
  {
    // Two accepted rows are needed. A server seals only its own proposals, so one match is not
    // sealed from two sides.
    soci::statement rows =
        (sql.prepare << "SELECT p.id FROM proposals p WHERE p.server_id = :server AND "
                        "p.sealed = 0 AND (SELECT COUNT(*) FROM queue q WHERE q.match_id = p.id "
                        "AND q.accepted = 1) = 2",
         into(matchId), use(serverId));
    for (rows.execute(); rows.fetch();) ready.push_back(matchId);
  }
  for (const std::string& id : ready) {
    soci::transaction transaction(sql);
    // The list above may be out of date: a search may have been withdrawn and its proposal undone
    // since. Then no row changes and no duel begins.
    if (Change(sql, "UPDATE proposals SET sealed = 1 WHERE id = :id AND sealed = 0", id)) {
      BeginDuels(sql, id);
    }
    transaction.commit();
  }

  std::vector<std::string> stale;
  {
    const long long due = Ago(kTakeUpTime);
    // Takes the late proposals of all servers, so those of a server that has died are undone by
    // the others. One made at 50000 is late from 53001 on. Sealing has come first, so a proposal
    // just found ready is not undone here.
    soci::statement rows = (sql.prepare << "SELECT id FROM proposals WHERE sealed = 0 AND "
                                           "made_at < :due",
                            into(matchId), use(due));
    for (rows.execute(); rows.fetch();) stale.push_back(matchId);
  }
  for (const std::string& id : stale) {
    soci::transaction transaction(sql);
    // Does nothing if the proposal was sealed or undone after it was listed.
    Undo(sql, id, /*dropUntaken=*/true);
    transaction.commit();
  }
}

void Litter(Sql& sql) {
  const long long gone = Ago(kGoneTime);
  // Only unmatched searches go here; those in an unsealed proposal are first released or dropped
  // by Tend. A server with no row at all counts as gone too.
  Change(sql,
         "DELETE FROM queue WHERE match_id IS NULL AND server_id NOT IN "
         "(SELECT id FROM servers WHERE alive_at >= :gone)",
         gone);
  // Must run before the proposals are deleted, as it finds the searches through them.
  Change(sql,
         "DELETE FROM queue WHERE match_id IN (SELECT id FROM proposals WHERE sealed = 1 "
         "AND made_at < :old)",
         Ago(kSealedTime));
  Change(sql, "DELETE FROM proposals WHERE sealed = 1 AND made_at < :old", Ago(kSealedTime));
  Change(sql, "DELETE FROM servers WHERE alive_at < :old", Ago(kForgetTime));
  Change(sql, "DELETE FROM duels WHERE since < :old", Ago(kForgetTime));
}

std::vector<Search> Waiting(Sql& sql, const std::string& serverId) {
  Search search;
  std::string socialId;
  const long long lapsed = Ago(kLapseTime);
  // The limit sits in the inner query, so a long queue elsewhere cannot push out this server's own
  // searches, which are listed without a look at alive_at. The id settles ties in queued_at.
  // `serverId` is bound twice, for :server and :other.
  soci::statement rows =
      (sql.prepare << std::string(kSearchColumns) +
                          "WHERE q.match_id IS NULL AND (q.server_id = :server OR q.id IN "
                          "(SELECT o.id FROM queue o JOIN servers s ON s.id = o.server_id "
                          "WHERE o.match_id IS NULL AND o.server_id <> :other AND "
                          "s.alive_at > :lapsed ORDER BY o.queued_at LIMIT :count)) "
                          "ORDER BY q.queued_at, q.id",
       into(search.id), into(search.serverId), into(search.skill), into(search.tokenHash),
       into(search.player.id), into(search.player.displayName), into(socialId), use(serverId),
       use(serverId), use(lapsed), use(kMaxOthersWaiting));
  return Read(rows, search, socialId);
}

bool Propose(Sql& sql, const std::string& serverId, const std::string& matchId, const Search& first,
             const Search& second, const std::string& match) {
  // With both searches on this server nobody else has to accept, so the proposal is born sealed
  // and its duels begin at once. With one on A and one on B, proposed by A, the rows get accepted
  // 1 and 0; B's Tend makes the 0 a 1, and A's next Tend counts two and seals.
  const bool ours = first.serverId == serverId && second.serverId == serverId;
  soci::transaction transaction(sql);
  Change(sql,
         "INSERT INTO proposals (id, server_id, found, made_at, sealed) "
         "VALUES (:id, :server, :found, :made, :sealed)",
         matchId, serverId, match, Ago(0ms), int{ours});
  const Search* pair[] = {&first, &second};
  // Every server locks the two rows in the same order, so none waits for another in a circle.
  std::ranges::sort(pair, {}, [](const Search* s) { return s->id; });
  for (const Search* search : pair) {
    const int takenUp = search->serverId == serverId;
    if (!Change(sql,
                "UPDATE queue SET match_id = :match, accepted = :taken "
                "WHERE id = :id AND match_id IS NULL",
                matchId, takenUp, search->id)) {
      // The rollback on leaving removes the proposal and frees the first search if it was already
      // taken. The same search given twice ends here as well, since its match_id is set by the
      // first pass.
      return false;
    }
  }
  if (ours) BeginDuels(sql, matchId);
  transaction.commit();
  return true;
}

// An id that this server proposed and that is missing here was undone or has been cleared away as
// old.
std::map<std::string, bool> Proposals(Sql& sql, const std::string& serverId) {
  std::string id;
  int sealed = 0;
  soci::statement rows =
      (sql.prepare << "SELECT id, sealed FROM proposals WHERE server_id = :server", into(id),
       into(sealed), use(serverId));
  std::map<std::string, bool> proposals;
  for (rows.execute(); rows.fetch();) proposals[id] = sealed != 0;
  return proposals;
}

std::map<std::string, std::string> Collect(Sql& sql, const std::string& serverId) {
  std::string id;
  std::string match;
  std::map<std::string, std::string> matches;
  {
    soci::statement rows =
        (sql.prepare << "SELECT q.id, p.found FROM queue q JOIN proposals p ON p.id = q.match_id "
                        "WHERE q.server_id = :server AND p.sealed = 1",
         into(id), into(match), use(serverId));
    for (rows.execute(); rows.fetch();) matches[id] = match;
  }
  // Deletes exactly the ids that were read, so a match sealed after the read stays for the next
  // call. The proposal itself stays, because the other server may still have to read `found` from
  // it.
  for (const auto& [searchId, found] : matches) {
    Change(sql, "DELETE FROM queue WHERE id = :id", searchId);
  }
  return matches;
}

// Waiting and matched searches alike, so a search can be listed here while its proposal is still
// open.
std::vector<std::string> Present(Sql& sql, const std::string& serverId) {
  std::string id;
  soci::statement rows =
      (sql.prepare << "SELECT id FROM queue WHERE server_id = :server", into(id), use(serverId));
  std::vector<std::string> present;
  for (rows.execute(); rows.fetch();) present.push_back(id);
  return present;
}

}  // namespace searches

namespace duels {

// False for an older match as soon as a newer one has taken over the player's row.
bool IsCurrent(Sql& sql, const std::string& playerId, const std::string& matchId) {
  int found = 0;
  sql << "SELECT COUNT(*) FROM duels WHERE player_id = :player AND match_id = :match", into(found),
      use(playerId), use(matchId);
  return found > 0;
}

bool Release(Sql& sql, const std::string& playerId, const std::string& matchId) {
  // Naming the match keeps a late result of an older duel from ending the newer one. A second call
  // for the same duel gives false.
  return Change(sql, "DELETE FROM duels WHERE player_id = :player AND match_id = :match", playerId,
                matchId);
}

}  // namespace duels
}  // namespace ember::server
