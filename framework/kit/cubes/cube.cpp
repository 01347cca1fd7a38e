#include "framework/kit/cubes/cube.h"

#include "engine/data/codecs.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/object_tweens.h"
#include "framework/core/rand.h"
#include "framework/kit/cubes/cube_config.h"
#include "framework/kit/cubes/i_cube_manager.h"
#include "framework/kit/registries/figur_manager.h"

namespace Corvane {

namespace {

/// The physics layer of the cubes and figures, whose touches count.
constexpr int kGameElementLayer = 6;

}  // namespace

void Cube::DeclareFields(Fields& fields) {
  AbstractCube::DeclareFields(fields);
  fields.Inject("cubeManager", cubeManager);
  fields.Inject("figurManager", figurManager);
  fields.Inject("sceneState", sceneState);
  fields.Data("PhysicMaterial_Ice", PhysicMaterial_Ice);
  fields.Data("PhysicMaterial_Std", PhysicMaterial_Std);
}

void Cube::HandleCreated() {
  _rigidbody = &GetObject().Require<Rigidbody>();
  _collider = &GetObject().Require<Collider>();
  _meshRenderer = &GetObject().RequireInChildren<MeshRenderer>();
  _trailRenderer = GetObject().GetInChildren<TrailRenderer>();
  ShowTrail(false);
}

void Cube::OnSpawned(MemoryPool& from) {
  KeepPool(from);
  isCubePlay = true;
}

void Cube::ShowTrail(bool isShown) {
  if (!_trailRenderer) return;
  Object& trail = _trailRenderer->GetObject();
  // A trail on the cube's own object is switched by itself, so that hiding it leaves the cube.
  if (&trail == &GetObject()) {
    _trailRenderer->SetEnabled(isShown);
  } else {
    trail.SetActive(isShown);
  }
  if (isShown) _trailRenderer->Clear();
}

void Cube::ShowSize(float dur) {
  GetObject().SetLocalScale(Vec3(0.5f));
  ForThisLending(TweenScale(*this, GetObject(), kOne, dur));
}

void Cube::InHold(Object& parent) {
  _rigidbody->SetKinematic(true);
  GetObject().SetParent(&parent, Keep::LocalPose);
  GetObject().SetLocalPosition(kZero);
  GetObject().SetLocalRotation(kNoRotation);
  isCubePlay = false;
}

void Cube::GoForward() {
  GetObject().SetParent(nullptr);
  _collider->SetMaterial(PhysicMaterial_Ice);
  _rigidbody->SetKinematic(false);
  _rigidbody->SetVelocity(GetObject().Forward() * SPEED_GoForward);
  ShowTrail(true);
  isCubePlay = true;
  // Through the one handle, so a second throw before the cube stops still listens once.
  Observe<IOnUpdate>(*this, handle, sceneState->OnUpdate);
}

void Cube::Do(On<IOnUpdate>, float /*timeDelta*/) {
  if (!NearlyEqual(_rigidbody->Velocity(), kZero)) return;
  // Let go before reporting: a listener to the far stop that throws the cube again subscribes it
  // anew, and letting go afterwards would leave that throw deaf to its own stop.
  Unobserve(handle);
  cubeManager->CubeStop(*this);
}

void Cube::HandleCollisionEnter(const Collision& collision) {
  Object& other = collision.GetObject();
  if (other.Layer() != kGameElementLayer) return;
  _collider->SetMaterial(PhysicMaterial_Std);
  ShowTrail(false);
  cubeManager->CubeToGameElement(*this, other);
}

void Cube::Jump() {
  const Vec3 position = GetObject().Position();
  Vec3 target = figurManager->FindByFigur(position, levelCube);
  if (NearlyEqual(target, kZero)) target = cubeManager->FindByFriendCube(*this);
  const Vec3 direction = Normalized(Vec3(target.x - position.x, 0, target.z - position.z));
  _rigidbody->AddForce(direction + Vec3(0, SPEED_GoJump, 0), ForceMode::VelocityChange);
  const float x = Rand::Float(-kJumpSpin, kJumpSpin);
  const float y = Rand::Float(-kJumpSpin, kJumpSpin);
  const float z = Rand::Float(-kJumpSpin, kJumpSpin);
  _rigidbody->SetAngularVelocity(Vec3(x, y, z));
}

void Cube::SetLevelCube(int newLevelCube) {
  const std::shared_ptr<Material>& material = cubeManager->cubeConfig().LevelMaterial(newLevelCube);
  if (newLevelCube == levelCube) return;
  levelCube = newLevelCube;
  _meshRenderer->SetSharedMaterial(material);
}

void Cube::Dispose() {
  _rigidbody->SetKinematic(false);
  _rigidbody->SetVelocity(kZero);
  _rigidbody->SetAngularVelocity(kZero);
  GetObject().SetPosition(kZero);
  GetObject().SetRotation(kNoRotation);
  _collider->SetMaterial(PhysicMaterial_Std);
  ShowTrail(false);
  isCubePlay = false;
  if (isCubeFromFabrika) {
    ReturnToPool();
  } else {
    GetObject().Destroy();
  }
}

}  // namespace Corvane
