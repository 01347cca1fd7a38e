#include "samples/cube_thrower.h"

#include <algorithm>

#include "engine/data/codecs.h"
#include "engine/scene/world.h"
#include "framework/kit/cubes/abstract_cube.h"

namespace Samples {

using Engine::Vec3;

void CubeThrow::DeclareFields(Engine::Fields& fields) {
  fields.Data("level", level);
  fields.Data("target", target);
}

void CubeThrower::DeclareFields(Engine::Fields& fields) {
  fields.Inject("cubeManager", cubeManager);
  fields.Inject("figurManager", figurManager);
  fields.Data("throws", throws);
  fields.Data("waves", waves);
  fields.Data("period", period);
  fields.Data("growTime", growTime);
  fields.Data("holdTime", holdTime);
  fields.Data("wavePause", wavePause);
}

void CubeThrower::HandleEnabled() {
  AbstractBehaviour::HandleEnabled();
  Observe<Corvane::IOnAllFigursDie>(*this, figurManager->OnAllFigursDie);
}

void CubeThrower::HandleFirstFrame() { SetOutWave(); }

void CubeThrower::HandleFrame() {
  const double now = GetWorld().GetTime().Now();
  if (waveAt_ >= 0 && now >= waveAt_) {
    waveAt_ = -1;
    SetOutWave();
  }
  // A held cube that fed a figure within reach of the hand has gone back to its pool.
  if (held_ && !held_->IsLent()) held_ = nullptr;
  if (held_ && now >= releaseAt_) {
    held_->GoForward();
    thrown_.push_back(held_);
    held_ = nullptr;
  }
  // Between two waves there is nothing to throw at.
  if (throws.empty() || now < throwAt_ || held_ || figurManager->GetCountFigur() == 0) return;
  throwAt_ = now + period;
  const CubeThrow& next = throws[nextThrow_++ % throws.size()];
  Engine::Object& hand = GetObject();
  hand.LookAt(Vec3(next.target.x, hand.Position().y, next.target.z));
  Corvane::AbstractCube& cube = cubeManager->Creat(next.level);
  cube.ShowSize(growTime);
  cube.InHold(hand);
  held_ = &cube;
  releaseAt_ = now + holdTime;
}

void CubeThrower::Do(Corvane::On<Corvane::IOnAllFigursDie>) {
  waveAt_ = GetWorld().GetTime().Now() + wavePause;
}

void CubeThrower::SetOutWave() {
  // The ice is cleared for each wave; cubes that merged or fed are gone already, and a pooled
  // copy lent again may be the one in the hand.
  for (const auto& cube : std::exchange(thrown_, {})) {
    if (cube && cube != held_) cubeManager->Del(*cube);
  }
  if (waves.empty()) return;
  const Engine::Handle<Engine::Object>& wave = waves[nextWave_++ % waves.size()];
  if (wave) GetWorld().Instantiate(*wave, {.isActive = true});
  // Each wave is played from the first throw.
  nextThrow_ = 0;
  throwAt_ = GetWorld().GetTime().Now() + 0.2;
}

}  // namespace Samples
