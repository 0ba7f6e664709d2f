// Steers all the particle systems under one object as a group, and can walk a path of marks that
// the children of another object give.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/render/particle_system.h"

namespace ember {

class ParticleControl : public Component {
 public:
  Ref<Object> parent;  // Its children "0", "1" and so on mark a path.
  std::vector<Ref<Object>> path;
  Ref<Object> bg;  // Shown when the group plays; may be missing.

  // Raised in every frame in which no system is alive.
  Event<> onParticleSystemsDeadEvent;

  void play();
  void stop();
  void pause();
  void clear();
  void setLoop(bool loop);
  void setPlaybackSpeed(float speed);

  bool isAlive() const;
  // With `checkAll`, true for any group that is not empty; otherwise the first system decides.
  bool isPlaying(bool checkAll = false) const;
  int getParticleCount() const;

  // Reads the path, and moves to its first point.
  void Initialize();
  void SetActiveBg();

  // The systems start out stopped.
  void Awake() override;
  void LateUpdate() override;

 private:
  void SetPath();
  template <class Visitor>
  void ForEachSystem(const Visitor& visit) const;

  std::vector<Ref<ParticleSystem>> particleSystems_;
};

}  // namespace ember
