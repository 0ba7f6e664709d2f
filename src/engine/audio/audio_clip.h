// The sounds that the build baked from assets/audio, by name. A pointer to one stays good for as
// long as the program runs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

struct AudioClip {
  std::string name;
  std::filesystem::path file;
  float length = 0;  // In seconds.
};

// Null for an unknown name.
const AudioClip* FindAudioClip(std::string_view name);
// Also null for an unknown name, which it reports once. The empty name means "no sound".
const AudioClip* GetAudioClip(std::string_view name);
std::vector<const AudioClip*> AllAudioClips();

}  // namespace ember
