// How storage reports a failure: as a line for the log, or nothing when all went well.
//
//   if (Problem problem = ReplaceFile(path, bytes)) LogFailure("{}", *problem);
#pragma once

#include <optional>
#include <string>

namespace ember {

using Problem = std::optional<std::string>;

}  // namespace ember
