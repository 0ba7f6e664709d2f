// A hundred battles in one process, campaign levels and bosses by turns, each left for the hub.
// Prints, as lines of "name<tab>value", what the heap holds and what is resident after the tenth
// and after the hundredth; bench/run sets the growth between them beside its limit.

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/log.h"
#include "pilot/script.h"

namespace ember {
namespace {

constexpr int kBattles = 100;
constexpr int kSettled = 10;
constexpr double kMegabyte = 1024 * 1024;

// Drawn in the fight and at the hub, so that what the screen holds is counted too.
std::string NthBattle(int battle, const std::filesystem::path& picture) {
  const std::string which = battle % 3 == 2 ? fmt::format("boss {}", battle % 8 + 1)
                                            : fmt::format("campaign {}", battle % 10 + 1);
  return fmt::format("battle {} easy\n wait 5\n shot {}\n fly 300\n hub\n shot {}", which,
                     picture.string(), picture.string());
}

double ResidentMB() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) / kMegabyte;
}

void Report(int battles) {
  fmt::print("heap after {} battles\t{:.3f}\n", battles, mallinfo2().uordblks / kMegabyte);
  fmt::print("resident after {} battles\t{:.3f}\n", battles, ResidentMB());
}

}  // namespace
}  // namespace ember

int main() try {
  using namespace ember;
  pilot::Driver driver({.date = DateTime::FromDate(2027, 3, 5)});
  const TemporaryFolder pictures;
  for (int battle = 0; battle < kBattles; ++battle) {
    pilot::MustPlay(driver, NthBattle(battle, pictures.Path() / "shown.png"));
    if (battle + 1 == kSettled || battle + 1 == kBattles) Report(battle + 1);
  }
  return 0;
} catch (const std::exception& failure) {
  ember::LogFailure("{}", failure.what());
  return 1;
}
