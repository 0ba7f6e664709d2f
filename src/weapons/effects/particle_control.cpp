/*
 * Hands the object back to the pool once the timer set in Start runs out.
 */
#include "weapons/effects/particle_control.h"

#include "weapons/object_pool.h"

namespace ember {

void PariticleRecycle::DestroyParticle() { ObjectPool::Recycle(*this); }

}  // namespace ember
