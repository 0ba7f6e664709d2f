/*
 * Runs a script line by line against a Driver. The first word of a line picks an order from a
 * table, and the order reads its own arguments from what is left of the line. An order that cannot
 * be carried out throws a Failure; Play catches it and returns it with the line's number and text,
 * leaving the later lines unplayed. MustPlay turns that result back into a Failure for callers
 * that have nothing to add.
 */
#include "pilot/script.h"

#include <fmt/format.h>

#include <map>
#include <sstream>

#include "engine/core/time.h"
#include "engine/host/screenshot.h"
#include "pilot/autopilot.h"
#include "pilot/battles.h"
#include "pilot/monkey.h"
#include "pilot/paths.h"
#include "pilot/screen.h"

namespace ember::pilot {
namespace {

// How long `tap` and `see` wait for a page that is still on its way in.
constexpr float kPatience = 1.5f;

// What follows an order on its line.
class Arguments {
 public:
  // Holds the line by reference, and each read moves along it, so the order of the calls is the
  // order of the arguments in the script.
  explicit Arguments(std::istringstream& line) : line_(line) {}

  template <class T = std::string>
  T Next() {
    T value{};
    if (!(line_ >> value)) throw Failure("an argument is missing or malformed");
    return value;
  }

  std::string Rest() {
    std::string rest;
    // Leading blanks are dropped and inner ones kept, so a caption of several words needs no
    // quotes. At the end of the line this gives an empty text, not a Failure.
    std::getline(line_ >> std::ws, rest);
    return rest;
  }

  // Scripts measure from the top left corner, as one does on a screenshot.
  Vec2 Point() {
    // x is read first, as it stands first on the line. On a screen 720 high, a y of 100 becomes
    // 620.
    const auto x = Next<float>();
    return {x, Engine::Get().ScreenSize().y - Next<float>()};
  }

  template <class T>
  T OneOf(const std::map<std::string, T>& choices) {
    const std::string word = Next();
    const auto found = choices.find(word);
    if (found == choices.end()) throw Failure(fmt::format("\"{}\" is none of the choices", word));
    return found->second;
  }

 private:
  std::istringstream& line_;
};

std::string ReachableControls() {
  std::string list;
  for (const Target& control : ShownControls()) {
    if (!control.point) continue;
    list += fmt::format("  {} [{}]\n", control.name, fmt::join(control.captions, " | "));
  }
  return list;
}

std::optional<Vec2> FindControl(const std::string& text) {
  std::vector<Target> named = ShownControls();
  std::erase_if(named, [&text](const Target& control) { return !control.Answers(text); });
  // Several controls may share a name or a caption; the first that can be touched wins.
  for (const Target& control : named) {
    if (control.point) return control.point;
  }
  // any_of is used for its early stop: it scrolls to the first match that allows it and tries no
  // more. The new point is found when the caller looks again after a frame.
  std::ranges::any_of(named, ScrollIntoView);
  return std::nullopt;
}

void Tap(Driver& driver, Arguments& arguments) {
  const std::string text = arguments.Rest();
  // It must also hold still, or it would slide out from under the finger.
  std::optional<Vec2> point;
  const auto settled = [&] {
    // `point` takes the new place and `before` the previous one. The first look has no previous
    // one, so a tap needs two looks in a row, a frame apart, that agree to within a pixel.
    const std::optional<Vec2> before = std::exchange(point, FindControl(text));
    return point && before && glm::distance(*point, *before) < 1;
  };
  if (!driver.WaitFor(settled, kPatience) || !point) {
    throw Failure(fmt::format("it is hidden or covered; these are not:\n{}", ReachableControls()));
  }
  driver.Tap(*point);
}

void AwaitText(Driver& driver, const std::string& wanted, bool shown, float seconds = kPatience) {
  const auto contains = [&](const std::string& text) { return text.find(wanted) != text.npos; };
  // The wait ends as soon as the screen agrees, so `absent` passes at once when the text is not
  // there and otherwise gives it time to go.
  if (!driver.WaitFor([&] { return std::ranges::any_of(ShownTexts(), contains) == shown; },
                      seconds)) {
    throw Failure(fmt::format("the screen shows: {}", fmt::join(ShownTexts(), " | ")));
  }
}

void Await(Driver& driver, Arguments& arguments, bool timed) {
  const std::string path = arguments.Next();
  const std::string comparison = arguments.Next();
  // `until` has its seconds at the end of the line, so its wanted value is a single word. `expect`
  // takes the rest of the line and, with zero seconds, checks once without playing a frame.
  const std::string wanted = timed ? arguments.Next() : arguments.Rest();
  const float seconds = timed ? arguments.Next<float>() : 0;
  if (!driver.WaitFor([&] { return Holds(ReadPath(path), comparison, wanted); }, seconds)) {
    throw Failure(fmt::format("{} is {}", path, ReadPath(path)));
  }
}

void AwaitTextFor(Driver& driver, Arguments& arguments) {
  // The seconds come first here, because the text runs to the end of the line.
  const auto seconds = arguments.Next<float>();
  AwaitText(driver, arguments.Rest(), true, seconds);
}

void Drag(Driver& driver, Arguments& arguments) {
  const Vec2 from = arguments.Point();
  const Vec2 to = arguments.Point();
  driver.Drag(from, to, arguments.Next<float>());
}

void PressKey(Driver& driver, Arguments& arguments) {
  std::map<std::string, Key> keys = {
      {"Escape", Key::Escape}, {"Back", Key::Escape}, {"Enter", Key::Enter},
      {"Tab", Key::Tab},       {"Space", Key::Space}, {"Backspace", Key::Backspace},
      {"Delete", Key::Delete}, {"Left", Key::Left},   {"Right", Key::Right},
      {"Up", Key::Up},         {"Down", Key::Down},   {"Home", Key::Home},
      {"End", Key::End},
  };
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    // Counts up from Key::A, so C is two further on. This needs the letters to lie in a row in
    // Key.
    keys[{letter}] = static_cast<Key>(static_cast<int>(Key::A) + letter - 'A');
  }
  driver.Press(arguments.OneOf(keys));
}

void Type(Driver& driver, Arguments& arguments) {
  Input::Get().ReportText(arguments.Rest());
  driver.Step();
}

void Shot(Driver&, Arguments& arguments) {
  if (const Problem problem = Screenshot::Take().SavePng(arguments.Rest())) throw Failure(*problem);
}

void Lint(Driver&, Arguments&) {
  const std::vector<std::string> faults = LayoutFaults();
  if (!faults.empty()) throw Failure(fmt::to_string(fmt::join(faults, "; ")));
}

void Print(Driver&, Arguments& arguments) {
  const std::string path = arguments.Next();
  fmt::print("{} = {}\n", path, ReadPath(path));
}

void Set(Driver&, Arguments& arguments) {
  const std::string path = arguments.Next();
  WritePath(path, arguments.Rest());
}

void Restart(Driver& driver, Arguments& arguments) {
  const std::string text = arguments.Rest();
  const std::optional<DateTime> date = DateTime::Parse(text);
  // No text at all leaves the date empty, and the game then restarts at its present moment. Text
  // that does not parse is refused rather than taken for none.
  if (!date && !text.empty()) throw Failure("that is no date");
  driver.Restart(date);
}

void Pace(Driver& driver, Arguments& arguments) {
  driver.SetPaced(arguments.OneOf<bool>({{"on", true}, {"off", false}}));
}

void Battle(Driver& driver, Arguments& arguments) {
  const auto type = arguments.OneOf<GameType>(
      {{"campaign", GameType::Campaign}, {"boss", GameType::Boss}, {"endless", GameType::Endless}});
  const int number = arguments.Next<int>();
  const auto mode = arguments.OneOf<GameMode>(
      {{"easy", GameMode::Easy}, {"hard", GameMode::Hard}, {"hell", GameMode::Hell}});
  EnterBattle(driver, type, number, mode);
}

const std::map<std::string, void (*)(Driver&, Arguments&)> kOrders = {
    {"tap", Tap},
    {"touch", [](Driver& driver, Arguments& arguments) { driver.Tap(arguments.Point()); }},
    {"drag", Drag},
    {"key", PressKey},
    {"type", Type},
    {"wait", [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Next<float>()); }},
    {"see",
     [](Driver& driver, Arguments& arguments) { AwaitText(driver, arguments.Rest(), true); }},
    {"absent",
     [](Driver& driver, Arguments& arguments) { AwaitText(driver, arguments.Rest(), false); }},
    {"await", AwaitTextFor},
    {"controls", [](Driver&, Arguments&) { fmt::print("{}", ReachableControls()); }},
    {"shot", Shot},
    {"lint", Lint},
    {"print", Print},
    {"set", Set},
    {"expect", [](Driver& driver, Arguments& arguments) { Await(driver, arguments, false); }},
    {"until", [](Driver& driver, Arguments& arguments) { Await(driver, arguments, true); }},
    {"restart", Restart},
    {"pace", Pace},
    {"battle", Battle},
    {"fly", [](Driver& driver, Arguments& arguments) { Fly(driver, arguments.Next<float>()); }},
    {"monkey", [](Driver& driver, Arguments& arguments) { Monkey(driver, arguments.Next<int>()); }},
    {"hub", [](Driver& driver, Arguments&) { ReturnToHub(driver); }},
};

void PlayLine(Driver& driver, const std::string& text) {
  std::istringstream line(text);
  std::string word;
  // A blank line, or one whose first word starts with #, does nothing and counts as played.
  if (!(line >> word) || word.starts_with('#')) return;
  const auto order = kOrders.find(word);
  if (order == kOrders.end()) throw Failure("there is no such order");
  Arguments arguments(line);
  order->second(driver, arguments);
}

}  // namespace

Problem Play(Driver& driver, std::string_view script) {
  std::istringstream lines{std::string(script)};
  std::string line;
  // Blank lines and comments are counted too, so the number matches the line in the script.
  for (int number = 1; std::getline(lines, line); ++number) {
    try {
      PlayLine(driver, line);
    } catch (const Failure& failure) {
      return fmt::format("line {}, \"{}\": {}", number, line, failure.what());
    }
  }
  return std::nullopt;
}

void MustPlay(Driver& driver, std::string_view script) {
  if (const Problem problem = Play(driver, script)) throw Failure(*problem);
}

}  // namespace ember::pilot
