// What went wrong, in words fit for a log line. The errors of the network library also tell where
// in its source they arose, which says nothing to whoever reads the log.
#pragma once

#include <exception>
#include <string>

#include <boost/system/system_error.hpp>

namespace ember::wire {

inline std::string Reason(const std::exception& failure) {
  if (const auto* system = dynamic_cast<const boost::system::system_error*>(&failure)) {
    return system->code().message();
  }
  return failure.what();
}

}  // namespace ember::wire
