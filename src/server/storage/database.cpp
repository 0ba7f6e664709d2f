#include "server/storage/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <soci/soci.h>
#include <sys/stat.h>
#include <unistd.h>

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
    R"(CREATE TABLE IF NOT EXISTS searches (
         id TEXT PRIMARY KEY,
         server_id TEXT NOT NULL,
         player_id TEXT NOT NULL,
         skill INTEGER NOT NULL,
         token_hash TEXT NOT NULL,
         queued_at BIGINT NOT NULL,
         alive_at BIGINT NOT NULL,
         found TEXT))",
};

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

std::unique_ptr<Sql> OpenPostgresql(const std::string& address) {
  auto sql = std::make_unique<Sql>(*factory_postgresql(), address);
  *sql << "SET client_min_messages = warning";
  *sql << "SET statement_timeout = '5s'";
  return sql;
}

}  // namespace

Database::Database(std::string address) : address_(std::move(address)), thread_(1, kMaxBacklog) {
  Sql& sql = Connected();
  soci::transaction transaction(sql);
  // Servers that start together take turns.
  if (IsShared(address_)) sql << "SELECT pg_advisory_xact_lock(1)";
  for (const char* statement : kSchema) sql << statement;
  transaction.commit();
}

Database::~Database() = default;

bool Database::IsShared(const std::string& address) {
  return address.starts_with("postgresql://") || address.starts_with("postgres://");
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
    throw std::runtime_error("database: " + error.get_error_message());
  }
}

}  // namespace ember::server
