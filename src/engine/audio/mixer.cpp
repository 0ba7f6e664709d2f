/*
 * Keeps the list of playing voices, ages them frame by frame in OnFrameEnd, and mirrors them to
 * the speakers under the same ids. The speakers may be absent, so the voices never depend on them.
 * Preloads gather in preloads_ and are handed over by HoldPreloads, at most once for each change
 * to the list. A voice points at its AudioSource, which must outlive it.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/speakers.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace ember {
namespace {

constexpr size_t kHistoryLength = 1000;

}  // namespace

float Mixer::Voice::Volume() const { return Clamp01(source->volume * volumeScale); }

bool Mixer::Voice::Loops() const { return !oneShot && source->loop; }

Mixer::Mixer() {
  history_.reserve(kHistoryLength);
  World::Get().onSceneUnloaded.Add(*this, &Mixer::OnSceneUnloaded);
  World::Get().onSceneLoaded.Add(*this, &Mixer::HoldPreloads);
}

Mixer::~Mixer() = default;

void Mixer::OpenSpeakers() {
  speakers_ = Speakers::Open();
  // Preloads made while there were no speakers are handed over now, and the voices already running
  // are started on the sound card.
  preloadsHeld_ = false;
  sceneStarting_ = true;
  HoldPreloads();
  for (const Voice& voice : voices_) Sound(voice);
}

void Mixer::Preload(const AudioClip* clip) {
  if (clip == nullptr || std::ranges::count(preloads_, clip) > 0) return;
  preloads_.push_back(clip);
  preloadsHeld_ = false;
}

std::vector<const AudioClip*> Mixer::DecodedEffects() const {
  return speakers_ ? speakers_->Decoded() : std::vector<const AudioClip*>{};
}

size_t Mixer::DecodedBytes() const { return speakers_ ? speakers_->DecodedBytes() : 0; }

void Mixer::OnSceneUnloaded() {
  // Only the list is forgotten. The speakers keep their effects until the next Hold, so one that
  // both scenes preload is not decoded twice.
  preloads_.clear();
  preloadsHeld_ = false;
  sceneStarting_ = true;
}

// Once the scene is built, or earlier if it plays something as it wakes.
void Mixer::HoldPreloads() {
  // The flag is set even without speakers; OpenSpeakers clears it again.
  if (std::exchange(preloadsHeld_, true) || !speakers_) return;
  speakers_->Hold(preloads_);
}

int Mixer::TimesPlayed(std::string_view clipName) const {
  // Counts within the history, so it never exceeds kHistoryLength. Doubles are included.
  return static_cast<int>(std::ranges::count_if(
      history_, [clipName](const Played& played) { return played.clip->name == clipName; }));
}

void Mixer::OnFrameEnd() {
  // A scene's first frame ends with its effects decoded, so that no later one waits for them.
  HoldPreloads();
  if (speakers_) speakers_->Settle(std::exchange(sceneStarting_, false));
  for (Voice& voice : voices_) {
    if (!voice.paused) ++voice.framesPlayed;
    if (speakers_) speakers_->SetVolume(voice.id, voice.Volume());
  }
  // A voice that runs out is left to ring out, as the sound card may be a little behind.
  std::erase_if(voices_, [this](const Voice& voice) {
    const float played = static_cast<float>(voice.framesPlayed) * Time::kFixedDelta;
    if (voice.Loops() || played < voice.clip->length) return false;
    // The loop was switched off while playing, but the channel was told to repeat forever and
    // would never fall silent by itself.
    if (speakers_ && voice.startedLooping) speakers_->Stop(voice.id);
    return true;
  });
}

void Mixer::Start(Voice voice) {
  if (voice.clip == nullptr) return;
  if (history_.size() == kHistoryLength) history_.erase(history_.begin());
  history_.push_back({voice.clip, voice.Volume(), Time::Frame()});

  // The first id is 1, because the speakers use 0 for a channel that has had no voice.
  voice.id = ++lastId_;
  voice.startFrame = Time::Frame();
  voice.startedLooping = voice.Loops();
  // Copies that start together would only add up to one louder sound.
  voice.doubled = voice.oneShot && std::ranges::any_of(voices_, [&voice](const Voice& other) {
                    return other.clip == voice.clip && other.startFrame == voice.startFrame &&
                           other.Volume() >= voice.Volume();
                  });
  // Must come before the voice joins the list: with four copies there the oldest goes, and the new
  // one makes four again.
  if (voice.oneShot) LimitCopies(voice);
  voices_.push_back(voice);
  Sound(voice);
}

void Mixer::Sound(const Voice& voice) {
  if (!speakers_ || voice.doubled) return;
  // Without this, an effect played while the scene wakes would be decoded on its own and logged as
  // not preloaded.
  HoldPreloads();
  speakers_->Play(voice.id, *voice.clip, voice.Volume(), voice.startedLooping);
  if (voice.paused) speakers_->SetPaused(voice.id, true);
}

// Doubles are counted apart, so that they never push out the copy that is heard.
void Mixer::LimitCopies(const Voice& added) {
  const auto isCopy = [&added](const Voice& voice) {
    return voice.oneShot && voice.clip == added.clip && voice.doubled == added.doubled;
  };
  if (std::ranges::count_if(voices_, isCopy) < kMaxCopies) return;
  // Voices are appended with rising ids and erased in place, so the first match is the oldest. Its
  // id is copied because StopIf shifts the list.
  const uint64_t oldest = std::ranges::find_if(voices_, isCopy)->id;
  StopIf([oldest](const Voice& voice) { return voice.id == oldest; });
}

template <class Predicate>
void Mixer::StopIf(Predicate matches) {
  std::erase_if(voices_, [&](const Voice& voice) {
    if (!matches(voice)) return false;
    if (speakers_) speakers_->Stop(voice.id);
    return true;
  });
}

void Mixer::Stop(const AudioSource& source, bool oneShotsToo) {
  StopIf([&](const Voice& voice) {
    return voice.source == &source && (oneShotsToo || !voice.oneShot);
  });
}

void Mixer::SetPaused(const AudioSource& source, bool paused) {
  // One-shots pause too. A paused voice does not age, so it keeps the time it had left.
  for (Voice& voice : voices_) {
    if (voice.source != &source) continue;
    voice.paused = paused;
    if (speakers_) speakers_->SetPaused(voice.id, paused);
  }
}

bool Mixer::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(
      voices_, [&source](const Voice& voice) { return voice.source == &source && !voice.paused; });
}

bool Mixer::IsClipPaused(const AudioSource& source) const {
  return std::ranges::any_of(voices_, [&source](const Voice& voice) {
    // Compares with the source's present clip: if that was changed during the pause, Play starts
    // the new clip instead of resuming the old one.
    return voice.source == &source && voice.clip == source.clip && !voice.oneShot && voice.paused;
  });
}

void PreloadSounds(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) Mixer::Get().Preload(GetAudioClip(name));
}

}  // namespace ember
