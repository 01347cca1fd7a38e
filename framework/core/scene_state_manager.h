#pragma once

#include <vector>

#include "framework/core/scene_state.h"

namespace Corvane {

/// The stack of scene states. Activation is announced at once; which state is on top and the
/// sorting orders are settled at the start of the next walk.
class ISceneStateManager {
 public:
  virtual ~ISceneStateManager() = default;

  /// The top as the last walk settled it, or null.
  virtual ISceneState* CurrentState() const = 0;
  /// A state that is pushed twice stands on the stack twice.
  virtual void Push(ISceneState& state) = 0;
  /// Inserts at height `n`, 0 being the bottom. Throws `std::out_of_range` beyond the top.
  virtual void Push(ISceneState& state, int n) = 0;
  /// Takes the state off the stack, wherever it is.
  virtual void Pop(ISceneState& state) = 0;
  /// Swaps a state that is on the stack with the top.
  virtual void GoTop(ISceneState& state) = 0;
};

/// The main loop of a game's logic: walks the states from the top down in every frame, physics step
/// and late frame, and raises their events.
class SceneStateManager : public AbstractService<ISceneStateManager>, public ISceneStateManager {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFirstFrame() override;
  void HandlePhysicsStep() override;
  void HandleFrame() override;
  void HandleLateFrame() override;

  ISceneState* CurrentState() const override { return currentState.Get(); }
  void Push(ISceneState& state) override;
  void Push(ISceneState& state, int n) override;
  void Pop(ISceneState& state) override;
  void GoTop(ISceneState& state) override;

 private:
  /// The period of the rare update, in seconds.
  static constexpr float maxRare = 0.1f;

  void Settle();
  /// Visits each state from the top, and tells `visit` whether a state above it pauses it.
  template <class Visit>
  void Walk(Visit visit);

  std::vector<Handle<SceneState>> InitialStates;
  Handle<ISceneState> currentState;
  std::vector<Handle<ISceneState>> states;       ///< Bottom first.
  std::vector<Handle<ISceneState>> statesCache;  ///< What the walks go over.
  bool statesListChanged = false;
  float nowRare = 0;
};

}  // namespace Corvane
