#include "framework/kit/fire_boom/fire_boom.h"

#include "engine/graphics/particle_system.h"

namespace Corvane {

void ParticleBurst::HandleCreated() {
  _particleSystem = &GetObject().Require<ParticleSystem>();
  _particleSystem->Stop();
}

void ParticleBurst::OnSpawned(MemoryPool& from) {
  KeepPool(from);
  _particleSystem->Play();
}

void ParticleBurst::OnDespawned() {
  ClearPool();
  _particleSystem->Stop();
}

void ParticleBurst::Dispose() { ReturnToPool(); }

}  // namespace Corvane
