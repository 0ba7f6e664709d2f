/*
 * Mixes, shapes and measures frames in memory, and exchanges them with sox through raw files in
 * scratch folders. ToSox writes the frames and gives its callback the arguments that name that
 * file; FromSox runs sox and reads back the result. Filtering nests the second in the first, while
 * loading and synthesis need only FromSox and saving only ToSox. Peak and Loudness throw on
 * silence, and so do the methods that measure before they scale.
 */
#include "bake/wave.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <utility>

namespace ember::bake {
namespace {

// sox clips at full scale between one effect and the next, so sound enters it well below that.
constexpr double kWorkingPeak = -18;
// Also the length of the run-up that FilteredAsLoop puts before a loop.
constexpr double kRingOnSeconds = 3;
// Relative to the peak or to the start of a strike: -60 dB is a factor of 0.001.
constexpr double kSilence = -60;
constexpr double kEdgeSeconds = 0.002;  // The shortest rise or fall that does not click.

// Must match the memory layout of frames_, two 32-bit floats to a frame, because the bytes are
// copied without conversion.
const Command kRawFormat = {"-t", "f32", "-c", "2", "-r", std::to_string(Wave::kRate)};

Command operator+(Command first, const Command& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// -R seeds the noise, so that a recipe always gives the same file.
std::string Sox(const Command& arguments) { return Run(Command{"sox", "-R", "-D"} + arguments); }

// Converts decibels to an amplitude factor: 20 gives 10, and -20 gives 0.1.
float Gain(double decibels) { return std::pow(10.f, static_cast<float>(decibels) / 20); }

float Height(glm::vec2 frame) { return std::max(std::abs(frame.x), std::abs(frame.y)); }

class LowPass {
 public:
  // The share of the remaining distance that the level covers in one frame, for a one-pole filter
  // with its corner at `hertz`.
  explicit LowPass(float hertz)
      : rate_(1 - std::exp(-2 * std::numbers::pi * hertz / Wave::kRate)) {}

  glm::vec2 Next(glm::vec2 frame) { return level_ += (frame - level_) * rate_; }

 private:
  float rate_;
  glm::vec2 level_{0};
};

}  // namespace

// Rounds to the nearest frame: 0.002 s is 88.2 frames, so 88.
size_t Wave::Frames(double seconds) { return std::lround(seconds * kRate); }

Wave Wave::FromSox(const Command& input, const Effects& effects) {
  const ScratchFolder scratch;
  const std::string printed = Sox(input + kRawFormat + Command{scratch / "out"} + effects);
  // Sox only warns about clipping and still succeeds. Run returns its error stream too, so the
  // warning can be found here.
  if (printed.find("clipped") != printed.npos) throw BakeError("{}", printed);

  const std::string bytes = ReadFile(scratch / "out");
  Wave wave;
  wave.frames_.resize(bytes.size() / sizeof(glm::vec2));
  std::ranges::copy(bytes, reinterpret_cast<char*>(wave.frames_.data()));
  return wave;
}

void Wave::ToSox(const std::function<void(const Command& input)>& use) const {
  const ScratchFolder scratch;
  WriteFile(scratch / "in",
            {reinterpret_cast<const char*>(frames_.data()), frames_.size() * sizeof(glm::vec2)});
  use(kRawFormat + Command{scratch / "in"});
}

Wave Wave::Load(const fs::path& file) { return FromSox({"-v", "0.5", file}, {}); }

Wave Wave::Synthesise(const std::vector<std::string>& synthArguments) {
  // The null input is mono; the two channels of kRawFormat make sox put the same signal on both
  // sides.
  return FromSox({"-c", "1", "-r", std::to_string(kRate), "-n"},
                 Effects{"synth"} + synthArguments + Effects{"vol", "0.5"});
}

void Wave::Save(const fs::path& file) const {
  const Command quality = file.extension() == ".ogg" ? Command{"-C", "5"} : Command{"-b", "16"};
  ToSox([&](const Command& input) { Sox(input + quality + Command{file}); });
}

Wave Wave::Filtered(const Effects& effects) const {
  if (effects.empty()) return *this;
  Wave wave = *this;
  // The result stays at this working level; the original one is not restored.
  wave.Amplify(kWorkingPeak - Peak());
  wave.frames_.resize(frames_.size() + Frames(kRingOnSeconds));
  // ToSox has already written the frames when it calls back, so `wave` can be replaced here.
  wave.ToSox([&](const Command& input) { wave = FromSox(input, effects); });
  return wave;
}

// Surrounds the loop with its own end and beginning, filters that, and cuts the middle out again.
// With a loop of 10 s, 3 s go on each side; the filtered sound is cut to 13 s and then loses its
// first 3 s. The length stays exactly that of the loop, so its ends still meet.
Wave Wave::FilteredAsLoop(const Effects& effects) const {
  const size_t runUp = std::min(frames_.size(), Frames(kRingOnSeconds));
  Wave wave = *this;
  wave.frames_.insert(wave.frames_.begin(), frames_.end() - runUp, frames_.end());
  wave.frames_.insert(wave.frames_.end(), frames_.begin(), frames_.begin() + runUp);
  wave = wave.Filtered(effects);
  wave.frames_.resize(runUp + frames_.size());
  wave.frames_.erase(wave.frames_.begin(), wave.frames_.begin() + runUp);
  return wave;
}

void Wave::Strike() {
  const float rise = Frames(kEdgeSeconds);
  for (size_t i = 0; i < frames_.size(); ++i) {
    // The first frame becomes zero and the rise takes 88 frames, while the level falls evenly in
    // decibels towards kSilence.
    frames_[i] *= std::min(i / rise, 1.f) * Gain(kSilence * i / frames_.size());
  }
}

void Wave::Add(const Wave& other, double startSeconds) {
  const size_t start = Frames(startSeconds);
  frames_.resize(std::max(frames_.size(), start + other.frames_.size()));
  for (size_t i = 0; i < other.frames_.size(); ++i) frames_[start + i] += other.frames_[i];
}

void Wave::WrapAround(double seconds) {
  const size_t length = Frames(seconds);
  // With a length of 100 frames, frame 250 is added to frame 50, so a long tail may wrap several
  // times. A shorter sound is padded with silence by the resize.
  for (size_t i = length; i < frames_.size(); ++i) frames_[i % length] += frames_[i];
  frames_.resize(length);
}

void Wave::TrimTail() {
  const float floor = Gain(Peak() + kSilence);
  while (!frames_.empty() && Height(frames_.back()) < floor) frames_.pop_back();
  const size_t fall = std::min(frames_.size(), Frames(kEdgeSeconds));
  // Counts from the back, so the last frame becomes exactly zero.
  for (size_t i = 0; i < fall; ++i) frames_.rbegin()[i] *= static_cast<float>(i) / fall;
}

double Wave::Loudness(double seconds) const {
  // The ear makes little of the deep bass and much of the treble.
  LowPass bass(60);
  LowPass belowTreble(1500);
  constexpr float kTrebleBoost = 0.6f;

  // A ring of the latest powers, zero at first, from which `energy` is kept as a running sum.
  std::vector<float> window(Frames(seconds));
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < frames_.size(); ++i) {
    glm::vec2 heard = frames_[i] - bass.Next(frames_[i]);
    heard += kTrebleBoost * (heard - belowTreble.Next(heard));
    const float power = glm::dot(heard, heard) / 2;
    // Adds the new power and takes out the one that falls out of the window, which avoids summing
    // the whole window for every frame.
    energy += power - std::exchange(window[i % window.size()], power);
    most = std::max(most, energy);
  }
  if (most == 0) throw BakeError("the sound is silent");
  // Divides by the whole window even if the sound is shorter, so a short sound counts as quieter.
  return 10 * std::log10(most / window.size());
}

double Wave::Peak() const {
  float peak = 0;
  for (const glm::vec2 frame : frames_) peak = std::max(peak, Height(frame));
  if (peak == 0) throw BakeError("the sound is silent");
  return 20 * std::log10(peak);
}

void Wave::Amplify(double decibels) {
  const float gain = Gain(decibels);
  for (glm::vec2& frame : frames_) frame *= gain;
}

}  // namespace ember::bake
