// The sound card. Every clip is read on another thread as soon as it opens. Music is then streamed,
// so only one piece plays at a time.
#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"
#include "engine/render/sdl_handle.h"

namespace ember {

class Speakers {
 public:
  // Null if there is no sound device.
  static std::unique_ptr<Speakers> Open(std::vector<const AudioClip*> clips);
  ~Speakers();

  // The caller numbers its voices, from 1. One that has ended is ignored.
  void Play(uint64_t voice, const AudioClip& clip, float volume, bool loop);
  void SetVolume(uint64_t voice, float volume);
  void SetPaused(uint64_t voice, bool paused);
  void Stop(uint64_t voice);

 private:
  struct Sounds {
    std::map<const AudioClip*, Handle<Mix_Chunk, Mix_FreeChunk>> effects;
    std::map<const AudioClip*, Handle<Mix_Music, Mix_FreeMusic>> music;
  };

  static constexpr int kChannels = 48;

  Speakers() = default;

  static Sounds Decode(const std::vector<const AudioClip*>& clips);
  void PlayEffect(uint64_t voice, const AudioClip& clip, float volume, int loops);
  void PlayMusic(uint64_t voice, const AudioClip& clip, float volume, int loops);
  std::optional<int> ChannelOf(uint64_t voice) const;

  SdlSubsystem audio_{SDL_INIT_AUDIO};
  std::future<Sounds> decoding_;
  Sounds sounds_;
  std::array<uint64_t, kChannels> channelVoices_{};
  uint64_t musicVoice_ = 0;
};

}  // namespace ember
