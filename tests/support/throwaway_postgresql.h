// A PostgreSQL of a test's own, in a temporary folder and reachable only through a socket there.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"

namespace ember {

class ThrowawayPostgresql {
 public:
  ThrowawayPostgresql() {
    if (IsRoot()) std::system(fmt::format("chown postgres '{}'", Folder()).c_str());
    Require("initdb --no-sync --auth=trust --username=ember --encoding=UTF8 --no-locale");
    Start();
  }
  ~ThrowawayPostgresql() { Stop(); }

  void Start() {
    Require(fmt::format("pg_ctl start -w -o \"-F -h '' -p 5432 -k '{}'\"", Folder()));
  }
  void Stop() { Run("pg_ctl stop -w -m immediate"); }

  std::string Address() const {
    return fmt::format("postgresql:///postgres?user=ember&port=5432&host={}", Folder());
  }

 private:
  static bool IsRoot() { return geteuid() == 0; }
  std::string Folder() const { return folder_.Path(); }

  // PostgreSQL refuses to run as root, and Debian keeps its programs off the path.
  bool Run(const std::string& command) const {
    const std::string line = fmt::format(
        "cd '{}' && {} $(ls -d /usr/lib/postgresql/*/bin | tail -1)/{} -D data >>log 2>&1",
        Folder(), IsRoot() ? "setpriv --reuid=postgres --regid=postgres --clear-groups" : "",
        command);
    return std::system(line.c_str()) == 0;
  }

  void Require(const std::string& command) const {
    if (!Run(command)) throw std::runtime_error(ReadFile(folder_.Path() / "log").value_or(command));
  }

  TemporaryFolder folder_;
};

}  // namespace ember
