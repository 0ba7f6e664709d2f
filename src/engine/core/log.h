// Lines on standard error. Ordinary lines appear only with EMBERWAKE_LOG=1 and are not even
// formatted otherwise; failures always appear. Any thread may log.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace ember {

inline bool LogEnabled() {
  static const bool enabled = [] {
    const char* value = std::getenv("EMBERWAKE_LOG");
    return value != nullptr && std::string_view(value) == "1";
  }();
  return enabled;
}

template <class... Args>
void LogFailure(fmt::format_string<Args...> format, Args&&... args) {
  std::fputs((fmt::format(format, std::forward<Args>(args)...) + '\n').c_str(), stderr);
}

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  if (LogEnabled()) LogFailure(format, std::forward<Args>(args)...);
}

}  // namespace ember
