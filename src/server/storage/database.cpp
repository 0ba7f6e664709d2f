#include "server/storage/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <libpq-fe.h>
#include <soci/soci.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <vector>

// Declared here because the backends' own headers need those of the databases.
extern "C" const soci::backend_factory* factory_sqlite3();
extern "C" const soci::backend_factory* factory_postgresql();

namespace ember::server {
namespace {

constexpr int kMaxBacklog = 20'000;

constexpr const char* kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS players (
         id TEXT PRIMARY KEY,
         display_name TEXT NOT NULL,
         device_hash TEXT UNIQUE,
         social_id TEXT UNIQUE,
         user_name TEXT UNIQUE,
         password_hash TEXT,
         email TEXT))",
    R"(CREATE TABLE IF NOT EXISTS standings (
         player_id TEXT PRIMARY KEY,
         cups INTEGER NOT NULL,
         best_cups INTEGER))",
    "CREATE INDEX IF NOT EXISTS standings_ranking ON standings (cups DESC, player_id)",
    // The servers that use the database, each with its last sign of life. See searches.h.
    R"(CREATE TABLE IF NOT EXISTS servers (
         id TEXT PRIMARY KEY,
         alive_at BIGINT NOT NULL))",
    // One search per player, waiting or put in a match. Older servers kept theirs in "searches",
    // which is left to them.
    R"(CREATE TABLE IF NOT EXISTS queue (
         id TEXT PRIMARY KEY,
         server_id TEXT NOT NULL,
         player_id TEXT NOT NULL UNIQUE,
         skill INTEGER NOT NULL,
         token_hash TEXT NOT NULL,
         queued_at BIGINT NOT NULL,
         match_id TEXT,
         accepted INTEGER NOT NULL DEFAULT 0))",
    "CREATE INDEX IF NOT EXISTS queue_by_match ON queue (match_id)",
    R"(CREATE TABLE IF NOT EXISTS proposals (
         id TEXT PRIMARY KEY,
         server_id TEXT NOT NULL,
         found TEXT NOT NULL,
         made_at BIGINT NOT NULL,
         sealed INTEGER NOT NULL DEFAULT 0))",
    // The duel that each player is flying, until they have told its result or gone.
    R"(CREATE TABLE IF NOT EXISTS duels (
         player_id TEXT PRIMARY KEY,
         match_id TEXT NOT NULL,
         since BIGINT NOT NULL))",
    // When accounts were made, by a digest of the address that they came from.
    R"(CREATE TABLE IF NOT EXISTS arrivals (
         address TEXT NOT NULL,
         at BIGINT NOT NULL))",
    "CREATE INDEX IF NOT EXISTS arrivals_by_address ON arrivals (address, at)",
    // A row for each address that made an account within the hour, which the server that makes
    // the next one holds while it counts.
    R"(CREATE TABLE IF NOT EXISTS newcomers (
         address TEXT PRIMARY KEY,
         at BIGINT NOT NULL))",
};

// What an SQLite file alone holds for the servers that use it: only one can, at a time, so whatever
// they left belongs to nobody now.
constexpr const char* kLeftovers[] = {"DELETE FROM servers", "DELETE FROM queue",
                                      "DELETE FROM proposals", "DELETE FROM duels"};

// The file holds e-mail addresses and password hashes. SQLite makes its -wal and -shm companions
// with the mode of the database file, so that is made first, for the owner alone; and any of the
// three left wider by an older server is narrowed.
void KeepToOwner(const std::string& path) {
  constexpr mode_t kOthers = S_IRWXG | S_IRWXO;
  const int made = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (made >= 0) close(made);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string file = path + suffix;
    struct stat status {};
    if (stat(file.c_str(), &status) == 0 && (status.st_mode & kOthers) != 0) {
      chmod(file.c_str(), status.st_mode & ~kOthers);
    }
  }
}

std::unique_ptr<Sql> OpenSqlite(const std::string& path) {
  KeepToOwner(path);
  auto sql = std::make_unique<Sql>(*factory_sqlite3(), fmt::format("db=\"{}\" timeout=2", path));
  *sql << "PRAGMA journal_mode = WAL";
  *sql << "PRAGMA synchronous = NORMAL";
  return sql;
}

// The error on one line, as a log line should be.
std::string OneLine(const std::string& text) {
  std::string line;
  for (const char c : text) {
    const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
    if (!space) {
      line += c;
    } else if (!line.empty() && line.back() != ' ') {
      line += ' ';
    }
  }
  if (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

bool IsUri(const std::string& address) {
  return address.starts_with("postgresql://") || address.starts_with("postgres://");
}

// Whatever of the address may hold the password: the value that libpq reads for it; and, should
// the address not parse, all that was typed between "://" and the last "@" of a URI, or after
// "password=" in keyword form.
std::vector<std::string> PasswordsIn(const std::string& address) {
  std::vector<std::string> secrets;
  if (PQconninfoOption* const options = PQconninfoParse(address.c_str(), nullptr)) {
    for (const PQconninfoOption* option = options; option->keyword; ++option) {
      if (option->val && std::string_view(option->keyword) == "password") {
        secrets.emplace_back(option->val);
      }
    }
    PQconninfoFree(options);
  }
  if (IsUri(address)) {
    const size_t start = address.find("://") + 3;
    const size_t at = address.rfind('@');
    if (at != std::string::npos && at > start) {
      const std::string typed = address.substr(start, at - start);
      secrets.push_back(typed);
      if (const size_t colon = typed.find(':'); colon != std::string::npos) {
        secrets.push_back(typed.substr(colon + 1));
      }
    }
  } else {
    for (size_t at = 0; (at = address.find("password", at)) != std::string::npos; ++at) {
      size_t value = address.find_first_not_of(" \t=", at + 8);
      if (value == std::string::npos) break;
      const bool quoted = address[value] == '\'';
      if (quoted) ++value;
      const size_t end = quoted ? address.find('\'', value) : address.find(' ', value);
      secrets.push_back(address.substr(value, end == std::string::npos ? end : end - value));
    }
  }
  return secrets;
}

// The text with each secret, and each quoted piece of one (as a library quotes what it could not
// read), put as "...".
std::string WithoutSecrets(std::string text, const std::vector<std::string>& secrets) {
  for (const std::string& secret : secrets) {
    if (secret.empty()) continue;
    for (size_t at; (at = text.find(secret)) != std::string::npos;)
      text.replace(at, secret.size(), "...");
  }
  for (size_t open = 0; (open = text.find('"', open)) != std::string::npos;) {
    const size_t close = text.find('"', open + 1);
    if (close == std::string::npos) break;
    const std::string piece = text.substr(open + 1, close - open - 1);
    const bool secret = !piece.empty() && std::ranges::any_of(secrets, [&](const std::string& s) {
      return s.find(piece) != std::string::npos;
    });
    if (secret) text.replace(open + 1, piece.size(), "...");
    open = text.find('"', open + 1) + 1;
  }
  return text;
}

// The value as a PostgreSQL connection string writes it.
std::string Quoted(std::string_view value) {
  std::string quoted = "'";
  for (const char c : value) {
    if (c == '\'' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "'";
}

// Any address that libpq takes, as keyword='value' pairs: SOCI mistakes a word without an equals
// sign, such as an address with no query string, for an option of its own. Throws, naming what is
// wrong but never the password, if libpq does not take it.
std::string ConnectionString(const std::string& address) {
  char* problem = nullptr;
  PQconninfoOption* const options = PQconninfoParse(address.c_str(), &problem);
  if (!options) {
    const std::string said = problem ? OneLine(problem) : "it cannot be read";
    PQfreemem(problem);
    throw std::runtime_error("the database address is not one that PostgreSQL takes: " +
                             WithoutSecrets(said, PasswordsIn(address)));
  }
  std::string pairs;
  for (const PQconninfoOption* option = options; option->keyword; ++option) {
    if (!option->val) continue;
    if (!pairs.empty()) pairs += ' ';
    pairs += fmt::format("{}={}", option->keyword, Quoted(option->val));
  }
  PQconninfoFree(options);
  return pairs;
}

std::unique_ptr<Sql> OpenPostgresql(const std::string& address) {
  const std::string connection = ConnectionString(address);
  std::unique_ptr<Sql> sql;
  try {
    sql = std::make_unique<Sql>(*factory_postgresql(), connection);
  } catch (const soci::soci_error& error) {
    throw std::runtime_error(
        "the database cannot be reached: " +
        WithoutSecrets(OneLine(error.get_error_message()), PasswordsIn(address)));
  }
  *sql << "SET client_min_messages = warning";
  *sql << "SET statement_timeout = '5s'";
  return sql;
}

}  // namespace

Database::Database(std::string address) try
    : address_(std::move(address)), thread_(1, kMaxBacklog) {
  Sql& sql = Connected();
  soci::transaction transaction(sql);
  // Servers that start together take turns.
  if (IsShared(address_)) sql << "SELECT pg_advisory_xact_lock(1)";
  for (const char* statement : kSchema) sql << statement;
  if (!IsShared(address_)) {
    for (const char* statement : kLeftovers) sql << statement;
  }
  transaction.commit();
} catch (const soci::soci_error& error) {
  throw std::runtime_error("database: " + OneLine(error.get_error_message()));
}

Database::~Database() = default;

// A PostgreSQL URI, or keyword=value pairs that libpq reads. Any other value that holds "=" is
// refused, unless it names a file by a path that starts with "/" or ".": a mistyped address must
// not quietly become an SQLite file named after it.
bool Database::IsShared(const std::string& address) {
  if (IsUri(address)) return true;
  if (address.find('=') == std::string::npos || address.starts_with('/') ||
      address.starts_with('.')) {
    return false;
  }
  char* problem = nullptr;
  PQconninfoOption* const options = PQconninfoParse(address.c_str(), &problem);
  if (options) {
    PQconninfoFree(options);
    return true;
  }
  const std::string said = problem ? OneLine(problem) : "it cannot be read";
  PQfreemem(problem);
  throw std::runtime_error("the database address is not one that PostgreSQL takes: " +
                           WithoutSecrets(said, PasswordsIn(address)));
}

Sql& Database::Connected() {
  if (!sql_) sql_ = IsShared(address_) ? OpenPostgresql(address_) : OpenSqlite(address_);
  return *sql_;
}

// The next query gets a fresh connection, in case the database has restarted.
void Database::Fail() {
  sql_.reset();
  try {
    throw;
  } catch (const soci::soci_error& error) {
    // Its what() lists the bound values, which are not for the log.
    throw std::runtime_error("database: " + OneLine(error.get_error_message()));
  }
}

}  // namespace ember::server
