/*
 * Moves a playhead through a clip, posing it and running its cues, and lets a component play its
 * clips by name. The clips lie in a deque, so the playhead's pointer survives a later Add.
 */
#include "engine/motion/clip.h"

namespace ember {

void Playhead::Start(const Clip* clip) {
  clip_ = clip;
  time_ = 0;
  nextCue_ = 0;
  ++starts_;
  if (clip != nullptr && clip->sample) clip->sample(0);
}

void Playhead::Advance(float seconds) {
  if (clip_ == nullptr || seconds <= 0) return;
  const Clip& clip = *clip_;
  // If a cue calls Start, the count differs and the rest of this call leaves the new playback
  // alone.
  const unsigned start = starts_;
  time_ += seconds;
  const float reached = std::min(time_, clip.length);
  const bool atEnd = time_ >= clip.length;
  // With a length of 1, a step from 0.9 to 1.2 poses 0.2 but runs cues only up to 1; one at 0.1
  // waits for the next call. A loop of no length ends instead, as fmod has no result for it.
  const bool wraps = atEnd && clip.loop && clip.length > 0;
  if (wraps) time_ = std::fmod(time_, clip.length);
  if (clip.sample) clip.sample(wraps ? time_ : reached);

  // A cue may start another clip, or this one again.
  while (start == starts_ && nextCue_ < clip.cues.size() && clip.cues[nextCue_].time <= reached) {
    clip.cues[nextCue_++].action();
  }
  if (start != starts_ || !atEnd) return;
  nextCue_ = 0;
  if (!wraps) clip_ = nullptr;
}

ClipPlayer& ClipPlayer::Add(Clip clip) {
  clips_.push_back(std::move(clip));
  return *this;
}

const Clip* ClipPlayer::Find(std::string_view name) const {
  const auto found = std::ranges::find(clips_, name, &Clip::name);
  return found != clips_.end() ? &*found : nullptr;
}

float ClipPlayer::Length(std::string_view name) const {
  const Clip* clip = Find(name);
  return clip != nullptr ? clip->length : 0;
}

void ClipPlayer::Sample(std::string_view name, float time) const {
  const Clip* clip = Find(name);
  if (clip != nullptr && clip->sample) clip->sample(std::clamp(time, 0.0f, clip->length));
}

void ClipPlayer::OnEnable() {
  if (!playOnEnable.empty()) Play(playOnEnable);
}

void ClipPlayer::Animate() { playhead_.Advance(unscaled ? Time::UnscaledDelta() : Time::Delta()); }

}  // namespace ember
