// Stereo sound in memory. The sums are done here, and the filters and file formats by sox.
#pragma once

#include <glm/vec2.hpp>

#include "bake/system.h"

namespace ember::bake {

class Wave {
 public:
  static constexpr int kRate = 44100;
  using Effects = std::vector<std::string>;

  static size_t Frames(double seconds);

  static Wave Load(const fs::path& file);
  static Wave Synthesise(const std::vector<std::string>& synthArguments);
  void Save(const fs::path& file) const;

  // Runs sox effects, leaving them room to ring on.
  Wave Filtered(const Effects& effects) const;
  // Runs them on a loop that has been playing for some time already.
  Wave FilteredAsLoop(const Effects& effects) const;

  // Shapes the sound as if it were struck: a quick rise, then a fall to silence over its length.
  void Strike();
  void Add(const Wave& other, double startSeconds);
  // Cuts to that length, and lets what rang on beyond it sound over the beginning.
  void WrapAround(double seconds);
  void TrimTail();

  // In dB below full scale, weighted as the ear hears: the loudest stretch of that length.
  double Loudness(double seconds) const;
  double Peak() const;
  void Amplify(double decibels);

 private:
  static Wave FromSox(const Command& input, const Effects& effects);
  void ToSox(const std::function<void(const Command& input)>& use) const;

  std::vector<glm::vec2> frames_;
};

}  // namespace ember::bake
