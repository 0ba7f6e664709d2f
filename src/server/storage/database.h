// The server's connection to SQLite or PostgreSQL, and the thread that uses it. The statements in
// this folder are written in what the two have in common.
#pragma once

#include <memory>
#include <string>

#include "server/workers.h"

namespace soci {
class session;
}

namespace ember::server {

using Sql = soci::session;

class Database {
 public:
  // Creates the tables that are missing. Throws if it cannot.
  explicit Database(std::string address);
  ~Database();

  // Whether other servers may be using the same database.
  static bool IsShared(const std::string& address);

  // Gives `query(sql, arguments...)`. Queries run one at a time, in the order they were asked.
  // The arguments must live until the answer comes.
  template <class Result, class... Parameters, class... Arguments>
  Task<Result> Ask(Result (*query)(Sql&, Parameters...), const Arguments&... arguments) {
    return thread_.Run([this, query, &arguments...] {
      try {
        return query(Connected(), arguments...);
      } catch (...) {
        Fail();
      }
    });
  }

 private:
  Sql& Connected();
  [[noreturn]] void Fail();

  std::string address_;
  std::unique_ptr<Sql> sql_;
  Workers thread_;
};

}  // namespace ember::server
