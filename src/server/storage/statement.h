// Runs a statement that changes rows.
#pragma once

#include <soci/soci.h>

namespace ember::server {

// Binds `values` to the statement's parameters, in order, and tells whether any row changed.
template <class... Values>
bool Change(soci::session& sql, const char* text, const Values&... values) {
  soci::statement statement = ((sql.prepare << text), ..., soci::use(values));
  statement.execute(true);
  return statement.get_affected_rows() > 0;
}

}  // namespace ember::server
