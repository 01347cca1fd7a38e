#pragma once

#include <vector>

#include "framework/core/abstract_behaviour.h"
#include "framework/kit/effects/effect_manager.h"
#include "framework/kit/elements/element_manager.h"
#include "framework/kit/fire_boom/fire_boom_manager.h"
#include "framework/kit/followers/do_matt_manager.h"
#include "framework/kit/kljksa/kljksa_manager.h"
#include "framework/kit/simple_projectiles/bullet2_manager.h"
#include "framework/kit/texts/text_manager.h"

namespace Samples {

/// Plays the kit's visual modules over and over: standing fires, explosions, paint blots, floating
/// texts, two kinds of effect, lent and returned elements, simple projectiles, and a marker that a
/// value follower moves back and forth.
class EffectsShow : public Corvane::AbstractBehaviour {
 public:
  void DeclareFields(Engine::Fields& fields) override;
  void HandleFirstFrame() override;
  void HandleFrame() override;

 private:
  void Round();

  Engine::Handle<Corvane::IEffectManager> effectManager;
  Engine::Handle<Corvane::IElementManager> elementManager;
  Engine::Handle<Corvane::IFireBoomManager> fireBoomManager;
  Engine::Handle<Corvane::IFireStandManager> fireStandManager;
  Engine::Handle<Corvane::IKljksaManager> kljksaManager;
  Engine::Handle<Corvane::ITextManager> textManager;
  Engine::Handle<Corvane::IDoMattManager> doMattManager;
  Engine::Handle<Corvane::IBullet2Manager> bullet2Manager;
  /// What the follower moves.
  Engine::Handle<Engine::Object> marker;
  /// Seconds of scaled time between rounds.
  float interval = 0.5f;

  Engine::Handle<Corvane::DoMatt_vector3> follower_;
  std::vector<Engine::Handle<Corvane::AbstractElement>> elements_;
  float sinceRound_ = 0;
  int rounds_ = 0;
};

}  // namespace Samples
