// Records what happens in play, one line of JSON for each event, in the data folder. Nothing
// leaves the machine.
//
//   Analytics().LogEvent("update_ally_ev", {{"update_ally_ev_level", level}});
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ember {

struct AnalyticsParameter {
  std::string name;
  std::variant<int, std::string> value;
};

class AnalyticsClient {
 public:
  static constexpr char kLoginEvent[] = "login";
  static constexpr char kFileName[] = "analytics.jsonl";
  // When the file would outgrow this, its older half is dropped.
  static constexpr size_t kMaxFileBytes = 256 * 1024;

  AnalyticsClient();

  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});
  // Goes with every later event of this run.
  void SetUserProperty(const std::string& name, std::string value);

 private:
  void Append(const std::string& line);
  bool DropOlderEvents();

  std::filesystem::path file_;
  std::map<std::string, std::string> userProperties_;
};

AnalyticsClient& Analytics();

}  // namespace ember
