// pilot: the game, played from a script. See pilot/README.md.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "pilot/script.h"

namespace ember::pilot {
namespace {

constexpr char kUsage[] =
    "pilot [--home DIR] [--assets DIR] [--size WxH] [--seed N] [--date YYYY-MM-DD]\n"
    "      [--port N] [--beside on|off] [--start game|map-editor|wave-editor] SCRIPT|-";

// False stands for an unknown name as well as for a value that is refused; the caller answers both
// with the usage text.
bool ReadOption(std::string_view name, const char* value, Options& options) {
  const std::map<std::string_view, Program> programs = {{"game", Program::Game},
                                                        {"map-editor", Program::MapEditor},
                                                        {"wave-editor", Program::WaveEditor}};
  if (name == "--home") return !(options.home = value).empty();
  // `on` stores true and ends the test there. Any other word stores false, and only `off` is then
  // accepted.
  if (name == "--beside")
    return (options.beside = std::string_view(value) == "on") || std::string_view(value) == "off";
  if (name == "--assets") return !(options.assets = value).empty();
  if (name == "--seed") return static_cast<bool>(std::istringstream(value) >> options.seed);
  if (name == "--port") return static_cast<bool>(std::istringstream(value) >> options.port);
  if (name == "--date") return (options.date = DateTime::Parse(value)).has_value();
  if (name == "--size") {
    Vec2& size = options.size.emplace();
    char times = 0;
    return std::istringstream(value) >> size.x >> times >> size.y && size.x >= 1 && size.y >= 1;
  }
  if (name != "--start" || !programs.contains(value)) return false;
  options.program = programs.at(value);
  return true;
}

std::string ReadScript(std::string_view name) {
  std::ifstream file{std::string(name)};
  // Failing to open a file called - does not matter, since that name reads standard input.
  if (name != "-" && !file) throw Failure(fmt::format("cannot read {}", name));
  std::ostringstream script;
  script << (name == "-" ? std::cin.rdbuf() : file.rdbuf());
  return script.str();
}

void Run(std::span<char*> words) {
  Options options;
  // Options come in pairs and the script is the one word left over: `--seed 7 a.txt` loses its
  // first two words and the loop stops at the third. An even number of words ends in the usage
  // text.
  for (; words.size() > 1; words = words.subspan(2)) {
    if (!ReadOption(words[0], words[1], options)) throw Failure(kUsage);
  }
  if (words.empty()) throw Failure(kUsage);

  // Read before the game starts, so that an unreadable script fails at once.
  const std::string script = ReadScript(words[0]);
  Driver driver(options);
  MustPlay(driver, script);
}

}  // namespace
}  // namespace ember::pilot

int main(int argc, char** argv) {
  // Line buffering lets a program at the other end of a pipe see each printed line as it is
  // finished.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    ember::pilot::Run(std::span(argv, static_cast<size_t>(argc)).subspan(1));
    return 0;
  } catch (const ember::pilot::Failure& failure) {
    ember::LogFailure("{}", failure.what());
    return 1;
  }
}
