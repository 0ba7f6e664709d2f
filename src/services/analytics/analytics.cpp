/*
 * Turns each event into one line of JSON and appends it to a file of bounded size. LogEvent builds
 * the line with the user properties set so far, and Append first makes room, or makes the file,
 * through DropOlderEvents. If that fails the event is dropped.
 */
#include "services/analytics/analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/clock.h"
#include "engine/storage/files.h"

namespace ember {

using Json = nlohmann::ordered_json;

// Events are appended to the file, which is replaced only when it grows too long.
AnalyticsClient::AnalyticsClient() : file_(Engine::Get().Config().home / kFileName) {
  RestrictToOwner(file_);
}

void AnalyticsClient::LogEvent(std::string_view name,
                               const std::vector<AnalyticsParameter>& parameters) {
  Json values = Json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  // The replace handler swaps invalid UTF-8 for a substitute character, where the default one
  // would throw out of LogEvent.
  const Json event = {{"time", Engine::Get().Clock().Now().ToString()},
                      {"event", name},
                      {"parameters", values},
                      {"user", userProperties_}};
  Append(event.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n');
}

void AnalyticsClient::SetUserProperty(const std::string& name, std::string value) {
  userProperties_[name] = std::move(value);
}

void AnalyticsClient::Append(const std::string& line) {
  std::error_code missing;
  const uintmax_t size = std::filesystem::file_size(file_, missing);
  // `missing` has to be tested first, because file_size gives the largest uintmax_t on an error
  // and the sum would wrap.
  if ((missing || size + line.size() > kMaxFileBytes) && !DropOlderEvents()) return;
  std::ofstream file(file_, std::ios::app);
  if (!(file << line << std::flush)) LogFailure("Cannot write {}", file_.string());
}

// Also makes the file, and its folder, if there is none.
bool AnalyticsClient::DropOlderEvents() {
  std::string text = ReadFile(file_).value_or("");
  // In a file of 262,000 bytes the search starts at 130,928, and the cut falls after the next
  // newline, so that only whole lines stay. With no newline found, everything goes.
  const size_t cut = text.find('\n', text.size() - std::min(text.size(), kMaxFileBytes / 2));
  text.erase(0, cut == std::string::npos ? cut : cut + 1);
  const Problem problem = ReplaceFile(file_, text);
  if (problem) LogFailure("{}", *problem);
  return !problem;
}

AnalyticsClient& Analytics() { return Engine::Get().Service<AnalyticsClient>(); }

}  // namespace ember
