// career: plays the whole campaign from a fresh save, and prints a row for each level.
// See docs/campaign.md.

#include "career/career.h"
#include "engine/core/log.h"

namespace ember::pilot {
namespace {

constexpr char kUsage[] = "career [--seed N] [--no-upgrades] [--hands-off]";

// True if the last level was cleared.
bool Run(std::span<char*> words) {
  Options options{.date = DateTime::FromDate(2027, 3, 5)};
  Habits habits;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (word == "--no-upgrades") {
      habits.upgrades = false;
    } else if (word == "--hands-off") {
      habits.hands = Hands::Off;
    } else if (word == "--seed" && i + 1 < words.size()) {
      options.seed = std::strtoull(words[++i], nullptr, 10);
    } else {
      throw Failure(kUsage);
    }
  }
  Driver driver(options);
  const std::vector<CareerStep> steps = PlayCareer(driver, habits);
  fmt::print("{}", CareerTable(steps));
  return steps.back().last.Won();
}

}  // namespace
}  // namespace ember::pilot

int main(int argc, char** argv) {
  try {
    return ember::pilot::Run(std::span(argv, static_cast<size_t>(argc)).subspan(1)) ? 0 : 1;
  } catch (const ember::pilot::Failure& failure) {
    ember::LogFailure("{}", failure.what());
    return 1;
  }
}
