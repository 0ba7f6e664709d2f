#include "engine/audio/speakers.h"

#include <algorithm>

#include "engine/core/log.h"

namespace ember {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr float kLongestEffectSeconds = 8;
constexpr int kForever = -1;

bool IsMusic(const AudioClip& clip) {
  return clip.length > kLongestEffectSeconds && clip.file.extension() == ".ogg";
}

int Level(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<Speakers> Speakers::Open(std::vector<const AudioClip*> clips) {
  std::unique_ptr<Speakers> speakers(new Speakers);
  if (!speakers->audio_ || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
    Log("Playing without sound: {}", SDL_GetError());
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  speakers->decoding_ = RunInBackground([clips = std::move(clips)] { return Decode(clips); });
  return speakers;
}

Speakers::~Speakers() {
  decoding_ = {};
  sounds_ = {};
  Mix_CloseAudio();
  Mix_Quit();
}

Speakers::Sounds Speakers::Decode(const std::vector<const AudioClip*>& clips) {
  Sounds sounds;
  for (const AudioClip* clip : clips) {
    const auto keep = [clip](auto& shelf, auto* sound) {
      if (sound == nullptr) LogFailure("Cannot read {}: {}", clip->file.string(), Mix_GetError());
      shelf[clip].reset(sound);
    };
    if (IsMusic(*clip)) {
      keep(sounds.music, Mix_LoadMUS(clip->file.c_str()));
    } else {
      keep(sounds.effects, Mix_LoadWAV(clip->file.c_str()));
    }
  }
  return sounds;
}

void Speakers::Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) {
  if (decoding_.valid()) sounds_ = decoding_.get();
  if (IsMusic(clip)) {
    PlayMusic(voice, clip, volume, loop ? kForever : 0);
  } else {
    PlayEffect(voice, clip, volume, loop ? kForever : 0);
  }
}

void Speakers::PlayEffect(uint64_t voice, const AudioClip& clip, float volume, int loops) {
  Mix_Chunk* chunk = sounds_.effects[&clip].get();
  const int channel = Mix_GroupAvailable(-1);
  if (chunk == nullptr || channel < 0) return;
  channelVoices_[static_cast<size_t>(channel)] = voice;
  Mix_Volume(channel, Level(volume));
  Mix_PlayChannel(channel, chunk, loops);
}

void Speakers::PlayMusic(uint64_t voice, const AudioClip& clip, float volume, int loops) {
  Mix_Music* music = sounds_.music[&clip].get();
  if (music == nullptr) return;
  musicVoice_ = voice;
  Mix_VolumeMusic(Level(volume));
  Mix_PlayMusic(music, loops);
}

void Speakers::SetVolume(uint64_t voice, float volume) {
  if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, Level(volume));
  // Setting the music's volume waits for the mixing thread; asking for it does not.
  if (voice == musicVoice_ && Mix_VolumeMusic(-1) != Level(volume)) Mix_VolumeMusic(Level(volume));
}

void Speakers::SetPaused(uint64_t voice, bool paused) {
  if (const auto channel = ChannelOf(voice)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
  if (voice == musicVoice_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Speakers::Stop(uint64_t voice) {
  if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
  if (voice == musicVoice_) Mix_HaltMusic();
}

std::optional<int> Speakers::ChannelOf(uint64_t voice) const {
  const auto found = std::ranges::find(channelVoices_, voice);
  if (found == channelVoices_.end()) return std::nullopt;
  return static_cast<int>(found - channelVoices_.begin());
}

}  // namespace ember
