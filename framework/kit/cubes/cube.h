#pragma once

#include "framework/core/scene_state.h"
#include "framework/kit/cubes/abstract_cube.h"

namespace Engine {
class Collider;
class MeshRenderer;
class Rigidbody;
class TrailRenderer;
struct PhysicMaterial;
}  // namespace Engine

namespace Corvane {

class ICubeManager;
class IFigurManager;

/// A cube with a rigid body that slides on ice when thrown and hops when it is made by a merge.
/// Its trail stands on a child, which is shown only while the cube slides.
class Cube final : public AbstractCube, public IOnUpdate {
 public:
  /// Units per second of a throw, and upward speed of a hop.
  static constexpr float SPEED_GoForward = 15;
  static constexpr float SPEED_GoJump = 7;
  /// A hop spins the cube at up to this about each axis, in radians per second.
  static constexpr float kJumpSpin = 5;

  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleCollisionEnter(const Collision& collision) override;

  void OnSpawned(MemoryPool& from) override;
  void OnDespawned() override { ClearPool(); }

  void Dispose() override;
  void ShowSize(float dur) override;
  void InHold(Object& parent) override;
  void GoForward() override;
  void Jump() override;
  void SetLevelCube(int newLevelCube) override;

  /// The stop test of a thrown cube.
  void Do(On<IOnUpdate>, float timeDelta) override;

  /// While a throw waits for the cube to come to rest.
  bool IsListening() const { return handle && handle->List != nullptr; }

 private:
  void ShowTrail(bool isShown);

  Handle<ICubeManager> cubeManager;
  Handle<IFigurManager> figurManager;
  Handle<ISceneState> sceneState;
  Handle<Rigidbody> _rigidbody;
  Handle<Collider> _collider;
  Handle<MeshRenderer> _meshRenderer;
  Handle<TrailRenderer> _trailRenderer;
  ObserverHandlePtr handle;
  std::shared_ptr<const PhysicMaterial> PhysicMaterial_Ice;
  std::shared_ptr<const PhysicMaterial> PhysicMaterial_Std;
};

}  // namespace Corvane
