// The sound card. Music is streamed, so only one piece plays at a time. Effects are decoded whole,
// on another thread, and only those that the current scene holds are kept: see `Hold`.
#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"
#include "engine/render/sdl_handle.h"

namespace ember {

class Speakers {
 public:
  // Null if there is no sound device. The music opens on another thread.
  static std::unique_ptr<Speakers> Open();
  ~Speakers();

  // Decodes the effects among `clips` that are not decoded yet, on another thread, and lets go of
  // the others. An effect let go of is freed once it no longer sounds.
  void Hold(const std::vector<const AudioClip*>& clips);
  // Takes what has been decoded, waiting for it if asked, and frees what was let go of and has
  // fallen silent.
  void Settle(bool wait);

  // The caller numbers its voices, from 1. One that has ended is ignored. A clip that is still
  // being decoded is waited for, and an effect that is not held is decoded then: either makes
  // that frame late.
  void Play(uint64_t voice, const AudioClip& clip, float volume, bool loop);
  void SetVolume(uint64_t voice, float volume);
  void SetPaused(uint64_t voice, bool paused);
  void Stop(uint64_t voice);

  // The effects decoded and kept, those let go of included, and their bytes.
  std::vector<const AudioClip*> Decoded() const;
  size_t DecodedBytes() const;

 private:
  using Chunk = Handle<Mix_Chunk, Mix_FreeChunk>;
  struct Sounds {
    std::map<const AudioClip*, Chunk> effects;
    std::map<const AudioClip*, Handle<Mix_Music, Mix_FreeMusic>> music;
  };

  static constexpr int kChannels = 48;

  Speakers() = default;

  static Sounds Decode(const std::vector<const AudioClip*>& clips);
  // Whether it is decoded, once what was let go of is held again.
  bool TakeBack(const AudioClip& clip);
  void FreeSilent();
  bool Sounding(const Mix_Chunk& chunk) const;
  void PlayEffect(uint64_t voice, const AudioClip& clip, float volume, int loops);
  void PlayMusic(uint64_t voice, const AudioClip& clip, float volume, int loops);
  std::optional<int> ChannelOf(uint64_t voice) const;

  SdlSubsystem audio_{SDL_INIT_AUDIO};
  std::future<Sounds> decoding_;
  Sounds sounds_;
  std::map<const AudioClip*, Chunk> leaving_;
  std::set<const AudioClip*> decodedLate_;  // Each is reported once.
  std::array<uint64_t, kChannels> channelVoices_{};
  uint64_t musicVoice_ = 0;
};

}  // namespace ember
