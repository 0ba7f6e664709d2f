/*
 * Drives a group of particle systems as one. Awake fills the list that the playback calls and
 * queries then go through, so before it they find nothing to act on. Apart from that, Initialize
 * places the object at the start of a path looked up under the parent.
 */
#include "engine/render/particle_control.h"

#include <string>

namespace ember {

// Skips null entries. The method is const, yet visitors may change the systems, because the list
// holds only pointers.
template <class Visitor>
void ParticleControl::ForEachSystem(const Visitor& visit) const {
  for (ParticleSystem* system : particleSystems_) {
    if (system != nullptr) visit(*system);
  }
}

void ParticleControl::Awake() {
  const std::vector<ParticleSystem*> found = object->GetAllInChildren<ParticleSystem>();
  particleSystems_.assign(found.begin(), found.end());
  // Those below this object are yet to be enabled.
  ForEachSystem([](ParticleSystem& system) { system.settings.playOnEnable = false; });
  stop();
}

void ParticleControl::LateUpdate() {
  // Runs on each late update for as long as nothing is alive, which includes an empty list.
  if (!isAlive()) onParticleSystemsDeadEvent();
}

void ParticleControl::play() {
  SetActiveBg();
  ForEachSystem([](ParticleSystem& system) { system.Play(); });
}

void ParticleControl::stop() {
  ForEachSystem([](ParticleSystem& system) { system.Stop(); });
}

void ParticleControl::pause() {
  ForEachSystem([](ParticleSystem& system) { system.Pause(); });
}

void ParticleControl::clear() {
  ForEachSystem([](ParticleSystem& system) { system.Clear(); });
}

void ParticleControl::setLoop(bool loop) {
  ForEachSystem([loop](ParticleSystem& system) { system.settings.loop = loop; });
}

void ParticleControl::setPlaybackSpeed(float speed) {
  ForEachSystem([speed](ParticleSystem& system) { system.playbackSpeed = speed; });
}

bool ParticleControl::isAlive() const {
  bool alive = false;
  // Once one system is alive, the rest are no longer asked.
  ForEachSystem([&alive](const ParticleSystem& system) { alive = alive || system.IsAlive(); });
  return alive;
}

bool ParticleControl::isPlaying(bool checkAll) const {
  if (particleSystems_.empty()) return false;
  return checkAll || (particleSystems_.front() && particleSystems_.front()->IsPlaying());
}

int ParticleControl::getParticleCount() const {
  int count = 0;
  ForEachSystem([&count](const ParticleSystem& system) { count += system.ParticleCount(); });
  return count;
}

void ParticleControl::Initialize() {
  SetPath();
  // Without a first point the position stays as it was.
  if (!path.empty() && path.front()) SetPosition(path.front()->Position());
}

void ParticleControl::SetPath() {
  path.resize(parent ? parent->Children().size() : 0);
  // Points are found by name, not by sibling order: three children give lookups of "0", "1" and
  // "2".
  for (size_t i = 0; i < path.size(); ++i) path[i] = parent->Find(std::to_string(i));
}

void ParticleControl::SetActiveBg() {
  if (bg) bg->SetActive(true);
}

}  // namespace ember
