// The sounds that are playing. It keeps time by the frame count and not by the sound card, so the
// game behaves the same with and without one.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"

namespace ember {

class AudioSource;
class Speakers;

class Mixer : public System {
 public:
  // More copies of one clip than this only add noise; the oldest makes way.
  static constexpr int kMaxCopies = 4;

  struct Played {
    const AudioClip* clip;
    float volume;
    uint64_t frame;
  };

  Mixer();
  ~Mixer() override;

  static Mixer& Get() { return Engine::Get().Service<Mixer>(); }

  // Until this is called, and if there is no sound device, all is silent.
  void OpenSpeakers();

  // The last thousand sounds that were started, oldest first.
  const std::vector<Played>& History() const { return history_; }
  int TimesPlayed(std::string_view clipName) const;

  void OnFrameEnd() override;

 private:
  friend class AudioSource;

  struct Voice {
    const AudioSource* source;
    const AudioClip* clip;
    bool oneShot;
    float volumeScale;
    uint64_t id = 0;
    uint64_t startFrame = 0;
    int framesPlayed = 0;
    bool paused = false;
    bool startedLooping = false;
    bool doubled = false;

    float Volume() const;
    bool Loops() const;
  };

  void Start(Voice voice);
  void Sound(const Voice& voice);
  void LimitCopies(const Voice& added);
  template <class Predicate>
  void StopIf(Predicate matches);
  void Stop(const AudioSource& source, bool oneShotsToo);
  void SetPaused(const AudioSource& source, bool paused);
  bool IsPlaying(const AudioSource& source) const;
  bool IsClipPaused(const AudioSource& source) const;

  std::unique_ptr<Speakers> speakers_;
  std::vector<Voice> voices_;
  std::vector<Played> history_;
  uint64_t lastId_ = 0;
};

}  // namespace ember
