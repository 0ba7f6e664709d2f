/*
 * Finds, makes and changes player rows, which are reached by device hash, user name or social id.
 * New accounts by device or user name pass through MayArrive, the insert and Arrived inside one
 * transaction, so the count and the account stand or fall together; OfSocialId has no such limit.
 * Duplicates are left to ON CONFLICT, and the answer of Change tells a new row from one that was
 * already there.
 */
#include "server/storage/players.h"

#include <chrono>
#include <stdexcept>

#include "server/storage/statement.h"
#include "services/protocol/secrets.h"

namespace ember::server {

TextMap ExternalIds(const std::string& socialId) {
  return socialId.empty() ? TextMap() : TextMap{{kSocialIdKey, socialId}};
}

namespace players {

using soci::into;
using soci::use;

namespace {

long long Now() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Whether the address may make one more account now. Holds the address's row until the
// transaction ends, so that no other server counts between this count and the account it allows.
bool MayArrive(Sql& sql, const GuestAllowance& allowance) {
  // The window slides: at 10:30 it reaches back to 9:30, not to the start of the hour.
  const long long hourAgo = Now() - std::chrono::milliseconds(std::chrono::hours(1)).count();
  // An upsert, so that a row is written, and with it held, whether or not the address has been
  // seen before. A count of arrivals alone would hold nothing for an address that has none.
  Change(sql,
         "INSERT INTO newcomers (address, at) VALUES (:address, :at) "
         "ON CONFLICT (address) DO UPDATE SET at = excluded.at",
         allowance.address, Now());
  Change(sql, "DELETE FROM arrivals WHERE at < :old", hourAgo);
  Change(sql, "DELETE FROM newcomers WHERE at < :old", hourAgo);
  int made = 0;
  sql << "SELECT COUNT(*) FROM arrivals WHERE address = :address AND at >= :since", into(made),
      use(allowance.address), use(hourAgo);
  // With perHour at 3, two earlier accounts leave room for a third, and three refuse the fourth.
  return made < allowance.perHour;
}

// Call it in the same transaction as MayArrive and only once a row was really added, so that a
// taken name or a known device uses up none of the allowance.
void Arrived(Sql& sql, const GuestAllowance& allowance) {
  Change(sql, "INSERT INTO arrivals (address, at) VALUES (:address, :at)", allowance.address,
         Now());
}

}  // namespace

std::optional<Player> OfDevice(Sql& sql, const std::string& deviceHash,
                               const std::string& displayName, const GuestAllowance& allowance) {
  Player player;
  const auto find = [&] {
    sql << "SELECT id, display_name FROM players WHERE device_hash = :device", into(player.id),
        into(player.displayName), use(deviceHash);
    return sql.got_data();
  };
  // Only an unknown device meets the allowance; a known one signs in however many accounts its
  // address has made.
  if (!find()) {
    soci::transaction transaction(sql);
    // Leaving without a commit rolls back what MayArrive wrote.
    if (!MayArrive(sql, allowance)) return std::nullopt;
    const bool added = Change(sql,
                              "INSERT INTO players (id, display_name, device_hash) "
                              "VALUES (:id, :name, :device) ON CONFLICT (device_hash) DO NOTHING",
                              wire::NewId(), displayName, deviceHash);
    if (added) Arrived(sql, allowance);
    transaction.commit();
    // Reads whichever row won. If another server added the device first, the insert did nothing
    // and the player gets that row's id and name, not the ones made here.
    find();
    return player;
  }
  // A row without a user name is a guest's. For anyone else this changes nothing, and the read
  // below gives the name they keep.
  Change(sql,
         "UPDATE players SET display_name = :name WHERE device_hash = :device "
         "AND user_name IS NULL",
         displayName, deviceHash);
  find();
  return player;
}

std::optional<RegisteredPlayer> FindByUserName(Sql& sql, const std::string& userName) {
  RegisteredPlayer found;
  sql << "SELECT id, display_name, password_hash FROM players WHERE user_name = :name",
      into(found.player.id), into(found.player.displayName), into(found.passwordHash),
      use(userName);
  return sql.got_data() ? std::optional(found) : std::nullopt;
}

Registration Register(Sql& sql, const Credentials& credentials, const GuestAllowance& allowance) {
  soci::transaction transaction(sql);
  if (!MayArrive(sql, allowance)) return {.limited = true};
  const Player player{wire::NewId(), credentials.displayName};
  const bool added =
      Change(sql,
             "INSERT INTO players (id, display_name, user_name, password_hash, email) "
             "VALUES (:id, :shown, :name, :hash, :email) ON CONFLICT (user_name) DO NOTHING",
             player.id, player.displayName, credentials.userName, credentials.passwordHash,
             credentials.email);
  if (added) Arrived(sql, allowance);
  transaction.commit();
  // A taken user name shows as no player with `limited` still false, which keeps it apart from a
  // spent allowance.
  return {.player = added ? std::optional(player) : std::nullopt};
}

bool Upgrade(Sql& sql, const std::string& id, const Credentials& credentials) {
  // Check and write are one statement. The user name is bound twice, as :name and :wanted, because
  // values go to the parameters by position.
  return Change(sql,
                "UPDATE players SET display_name = :shown, user_name = :name, "
                "password_hash = :hash, email = :email WHERE id = :id AND user_name IS NULL "
                "AND NOT EXISTS (SELECT 1 FROM players WHERE user_name = :wanted)",
                credentials.displayName, credentials.userName, credentials.passwordHash,
                credentials.email, id, credentials.userName);
}

std::optional<Player> FindBySocialId(Sql& sql, const std::string& socialId) {
  Player player;
  sql << "SELECT id, display_name FROM players WHERE social_id = :social", into(player.id),
      into(player.displayName), use(socialId);
  return sql.got_data() ? std::optional(player) : std::nullopt;
}

Player OfSocialId(Sql& sql, const std::string& socialId, const std::string& displayName) {
  // The new id and the given name count only on first sight; on a conflict both are dropped and
  // the stored row is read below.
  Change(sql,
         "INSERT INTO players (id, display_name, social_id) VALUES (:id, :name, :social) "
         "ON CONFLICT (social_id) DO NOTHING",
         wire::NewId(), displayName, socialId);
  std::optional<Player> player = FindBySocialId(sql, socialId);
  if (!player) throw std::runtime_error("database: the player of a social account is missing");
  return *std::move(player);
}

bool Link(Sql& sql, const std::string& id, const std::string& socialId) {
  // Linking the same social id a second time also gives false, since the column is no longer null.
  return Change(sql, "UPDATE players SET social_id = :social WHERE id = :id AND social_id IS NULL",
                socialId, id);
}

void Rename(Sql& sql, const Player& player) {
  Change(sql, "UPDATE players SET display_name = :name WHERE id = :id", player.displayName,
         player.id);
}

}  // namespace players
}  // namespace ember::server
