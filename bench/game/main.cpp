// The whole game, played by the autopilot. bench/run sets its figures beside their limits.

#include "engine/core/log.h"
#include "game/figures.h"

int main(int argc, char** argv) try {
  using namespace ember;
  const std::string_view part = argc == 2 ? argv[1] : "";
  if (part == "window") return MeasureWindowedGame() ? 0 : 1;
  if (part == "empty-window") return MeasureEmptyWindow() ? 0 : 1;
  if (part == "paced") return MeasurePacedBattles() ? 0 : 1;
  if (part == "pause") return MeasurePausePage() ? 0 : 1;
  if (part != "bosses") {
    throw std::runtime_error("usage: game_bench bosses|window|empty-window|paced|pause");
  }
  MeasureBossFights();
  return 0;
} catch (const std::exception& failure) {
  ember::LogFailure("{}", failure.what());
  return 1;
}
