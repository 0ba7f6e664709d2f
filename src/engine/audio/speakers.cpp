/*
 * Plays voices through SDL_mixer and manages which effects stay decoded. An effect goes from the
 * decoding_ task to sounds_, moves to leaving_ when a scene no longer holds it, and is freed once
 * silent, unless TakeBack returns it first. The task builds a separate Sounds, and Settle merges
 * that on the caller's side, so sounds_ and leaving_ need no lock. Voice ids are matched to
 * channels by channelVoices_, and to the single piece of music by musicVoice_.
 */
#include "engine/audio/speakers.h"

#include <algorithm>

#include "engine/core/log.h"

namespace ember {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr float kLongestEffectSeconds = 8;
constexpr int kForever = -1;

// A long .wav is still an effect, and so is an .ogg whose length could not be read, since that is
// 0.
bool IsMusic(const AudioClip& clip) {
  return clip.length > kLongestEffectSeconds && clip.file.extension() == ".ogg";
}

// From 0..1 to the mixer's 0..128: 0.5 gives 64.
int Level(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<Speakers> Speakers::Open() {
  std::unique_ptr<Speakers> speakers(new Speakers);
  if (!speakers->audio_ || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
    Log("Playing without sound: {}", SDL_GetError());
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  // All music is opened here and stays open, as Hold lets go of effects only.
  std::vector<const AudioClip*> music = AllAudioClips();
  std::erase_if(music, [](const AudioClip* clip) { return !IsMusic(*clip); });
  speakers->decoding_ = RunInBackground([music = std::move(music)] { return Decode(music); });
  return speakers;
}

Speakers::~Speakers() {
  // The order matters: channels are halted before their chunks are freed, and everything is freed
  // before the mixer closes. Left to the members' own destructors, the freeing would come after
  // Mix_CloseAudio.
  decoding_ = {};
  Mix_HaltChannel(-1);
  sounds_ = {};
  leaving_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

Speakers::Sounds Speakers::Decode(const std::vector<const AudioClip*>& clips) {
  Sounds sounds;
  for (const AudioClip* clip : clips) {
    Log("Decoding {}", clip->file.string());
    const auto keep = [clip](auto& shelf, auto* sound) {
      if (sound == nullptr) LogFailure("Cannot read {}: {}", clip->file.string(), Mix_GetError());
      // A failure is stored as null, so the clip counts as decoded and is not read again at each
      // play.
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

void Speakers::Hold(const std::vector<const AudioClip*>& clips) {
  // Takes in the running task first, both because decoding_ has room for one and so that its
  // effects are sorted along with the rest. If the old scene held A and B and the new one holds B
  // and C, A moves to leaving_, B stays and C is decoded.
  Settle(true);
  const auto held = [&clips](const AudioClip* clip) { return std::ranges::count(clips, clip) > 0; };
  for (auto effect = sounds_.effects.begin(); effect != sounds_.effects.end();) {
    if (held(effect->first)) {
      ++effect;
    } else {
      // The iterator steps on before its entry is taken out. Moving the map node leaves the chunk
      // at the same address, so a channel can go on playing it.
      leaving_.insert(sounds_.effects.extract(effect++));
    }
  }
  std::vector<const AudioClip*> missing;
  for (const AudioClip* clip : clips) {
    if (!IsMusic(*clip) && !TakeBack(*clip)) missing.push_back(clip);
  }
  FreeSilent();
  if (!missing.empty()) {
    decoding_ = RunInBackground([missing = std::move(missing)] { return Decode(missing); });
  }
}

void Speakers::Settle(bool wait) {
  using std::chrono_literals::operator""s;
  // Taking the result leaves decoding_ invalid, so a batch is merged once.
  if (decoding_.valid() && (wait || decoding_.wait_for(0s) == std::future_status::ready)) {
    Sounds decoded = decoding_.get();
    sounds_.effects.merge(decoded.effects);
    sounds_.music.merge(decoded.music);
  }
  if (!leaving_.empty()) FreeSilent();
}

bool Speakers::TakeBack(const AudioClip& clip) {
  if (sounds_.effects.contains(&clip)) return true;
  auto back = leaving_.extract(&clip);
  if (back.empty()) return false;
  sounds_.effects.insert(std::move(back));
  return true;
}

// Freeing what a channel still plays would cut it short.
void Speakers::FreeSilent() {
  std::erase_if(leaving_, [this](const auto& effect) {
    return effect.second == nullptr || !Sounding(*effect.second);
  });
}

bool Speakers::Sounding(const Mix_Chunk& chunk) const {
  for (int channel = 0; channel < kChannels; ++channel) {
    // A channel still names its last chunk after it has ended, hence the second test. A paused
    // channel counts as playing, so its chunk is kept.
    if (Mix_GetChunk(channel) == &chunk && Mix_Playing(channel) != 0) return true;
  }
  return false;
}

std::vector<const AudioClip*> Speakers::Decoded() const {
  std::vector<const AudioClip*> decoded;
  for (const auto* shelf : {&sounds_.effects, &leaving_}) {
    for (const auto& [clip, chunk] : *shelf) {
      if (chunk != nullptr) decoded.push_back(clip);
    }
  }
  return decoded;
}

size_t Speakers::DecodedBytes() const {
  size_t bytes = 0;
  for (const auto* shelf : {&sounds_.effects, &leaving_}) {
    for (const auto& [clip, chunk] : *shelf) bytes += chunk != nullptr ? chunk->alen : 0;
  }
  return bytes;
}

void Speakers::Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) {
  // Waits for the running task only if the clip is not at hand.
  if (IsMusic(clip) ? !sounds_.music.contains(&clip) : !TakeBack(clip)) Settle(true);
  if (IsMusic(clip)) {
    PlayMusic(voice, clip, volume, loop ? kForever : 0);
  } else {
    PlayEffect(voice, clip, volume, loop ? kForever : 0);
  }
}

void Speakers::PlayEffect(uint64_t voice, const AudioClip& clip, float volume, int loops) {
  // Asked again, as the wait in Play may have brought it in. Otherwise it is decoded here, holding
  // up the caller.
  if (!TakeBack(clip)) {
    if (decodedLate_.insert(&clip).second) Log("{} was played without being preloaded", clip.name);
    sounds_.effects.merge(Decode({&clip}).effects);
  }
  Mix_Chunk* chunk = sounds_.effects[&clip].get();
  const int channel = Mix_GroupAvailable(-1);
  // With all channels busy the effect is simply not heard; the Mixer still times its voice.
  if (chunk == nullptr || channel < 0) return;
  // Replaces the id of the channel's previous voice, so later calls for that voice find no channel
  // and do nothing.
  channelVoices_[static_cast<size_t>(channel)] = voice;
  Mix_Volume(channel, Level(volume));
  Mix_PlayChannel(channel, chunk, loops);
}
void Speakers::PlayMusic(uint64_t voice, const AudioClip& clip, float volume, int loops) {
  Mix_Music* music = sounds_.music[&clip].get();
  if (music == nullptr) return;
  // The new piece replaces the old one, and a late Stop for the old voice no longer matches.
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
