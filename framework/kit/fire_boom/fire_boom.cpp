/*
 * Ties the particles to the lending: they are stopped at creation, play once the pool lends the
 * object and stop when it is back.
 */
#include "framework/kit/fire_boom/fire_boom.h"

#include "engine/graphics/particle_system.h"

namespace Corvane {

void PooledParticles::HandleCreated() {
  _particleSystem = &GetObject().Require<ParticleSystem>();
  _particleSystem->Stop();
}

void PooledParticles::OnSpawned(MemoryPool& from) {
  KeepPool(from);
  _particleSystem->Play();
}

void PooledParticles::OnDespawned() {
  ClearPool();
  _particleSystem->Stop();
}

void PooledParticles::Dispose() { ReturnToPool(); }

}  // namespace Corvane
