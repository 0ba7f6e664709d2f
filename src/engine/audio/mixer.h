// The sounds that are playing. It keeps time by the frame count and not by the sound card, so the
// game behaves the same with and without one. The sound card holds only the effects that the
// current scene preloaded, decoded before the scene's first frame ends.
#pragma once

#include <cstdint>
#include <initializer_list>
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

  // For scene builders: has that effect decoded with the scene, and kept until a scene that does
  // not preload it replaces this one. Music is streamed and needs none. An effect that is played
  // without it is decoded then, which makes that frame late. Once the scene has been built, this
  // decodes on another thread from the end of the frame, for what the scene plays at its end.
  void Preload(const AudioClip* clip);
  // What the sound card holds now, and its bytes; nothing without one.
  std::vector<const AudioClip*> DecodedEffects() const;
  size_t DecodedBytes() const;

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

  void OnSceneUnloaded();
  void HoldPreloads();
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
  std::vector<const AudioClip*> preloads_;  // By the scene.
  bool preloadsHeld_ = true;                // By the sound card.
  bool sceneStarting_ = false;              // Until its first frame ends.
  uint64_t lastId_ = 0;
};

// `Mixer::Preload` for each of those clips; an unknown name is reported.
void PreloadSounds(std::initializer_list<std::string_view> names);

}  // namespace ember
