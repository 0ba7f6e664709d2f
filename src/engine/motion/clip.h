// Clips are short animations written as code: a name, a length, and a function that poses things
// for any moment.
//
//   const Curve<float> pop{{0, 0.8f}, {0.25f, 1, Ease::OutBack}};
//   panel.Add<ClipPlayer>().Add({"show", 0.25f, [&panel, pop](float time) {
//                                  panel.SetLocalScale(pop.At(time));
//                                }});
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/motion/ease.h"

namespace ember {

// A float, Vec2 or Color keyed over time. It holds its first and last values outside its keys.
template <class Value>
class Curve {
 public:
  struct Key {
    float time;
    Value value;
    Ease ease = Ease::Linear;  // Of the way to this key.
  };

  // At least one key, in order of time.
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  Value At(float time) const {
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys_.end()) return last.value;
    const float progress = (time - last.time) / (next->time - last.time);
    return Lerp(last.value, next->value, Eased(next->ease, progress));
  }

 private:
  std::vector<Key> keys_;
};

// Its functions may keep plain references to the object that plays it and to that one's children.
struct Clip {
  struct Cue {
    float time = 0;
    std::function<void()> action;
  };

  std::string name;
  float length = 0;
  std::function<void(float time)> sample = {};
  bool loop = false;
  // Run as playback passes them, in order of time; sampling by hand does not run them.
  std::vector<Cue> cues = {};
};

// Where playback stands in one clip.
class Playhead {
 public:
  // Poses the clip's first moment. Null stops.
  void Start(const Clip* clip);
  void Advance(float seconds);
  // Null once a clip that does not loop has ended.
  const Clip* Playing() const { return clip_; }

 private:
  const Clip* clip_ = nullptr;
  float time_ = 0;
  size_t nextCue_ = 0;
  unsigned starts_ = 0;
};

// An object's clips. Play one, or keep your own time and `Sample` it.
class ClipPlayer : public Component {
 public:
  // The clip that starts whenever the component is enabled, if any.
  std::string playOnEnable;
  bool unscaled = false;

  ClipPlayer& Add(Clip clip);
  // Null for an unknown name. The others treat such a name as a clip of no length.
  const Clip* Find(std::string_view name) const;
  float Length(std::string_view name) const;

  // Poses the clip at `time`, kept within its length.
  void Sample(std::string_view name, float time) const;

  void Play(std::string_view name) { playhead_.Start(Find(name)); }
  void Stop() { playhead_.Start(nullptr); }
  bool IsPlaying() const { return playhead_.Playing() != nullptr; }

  void OnEnable() override;
  void Animate() override;

 private:
  std::deque<Clip> clips_;
  Playhead playhead_;
};

}  // namespace ember
