/*
 * Keeps a piece inert while its vehicle lives and hands it over to physics at death. Init finds
 * the collider, rigid body and renderers that Die works on, so it must come first. Die then makes
 * the piece solid and simulated and adds a new material, a push, a spin and smoke, each behind its
 * own flag.
 */
#include "game/units/technic_piece_die.h"

#include "engine/data/codecs.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/rand.h"
#include "game/units/agent.h"

namespace Battle {

namespace {

// Draws each axis on its own, so the result can lie anywhere in the box between the corners: min
// (-1, 2, 0) and max (1, 4, 0) give x from -1 to 1, y from 2 to 4 and z of 0.
Vec3 Between(const Vec3& min, const Vec3& max) {
  return {Rand::Float(min.x, max.x), Rand::Float(min.y, max.y), Rand::Float(min.z, max.z)};
}

}  // namespace

void TechnicPiece_die::DeclareFields(Fields& fields) {
  fields.Inject("configManager", configManager);
  fields.Inject("agent", agent);
  fields.Inject("poolManager", poolManager);
  fields.Data("isChangeMaterialDie", isChangeMaterialDie);
  fields.Data("dieMaterial", dieMaterial);
  fields.Data("isForseDie", isForseDie);
  fields.Data("VectorForseDieMin", VectorForseDieMin);
  fields.Data("VectorForseDieMax", VectorForseDieMax);
  fields.Data("isTorqueDie", isTorqueDie);
  fields.Data("VectorTorqueDieMin", VectorTorqueDieMin);
  fields.Data("VectorTorqueDieMax", VectorTorqueDieMax);
  fields.Data("isSmoke", isSmoke);
  fields.Data("smokeParent", smokeParent);
}

void TechnicPiece_die::Init() {
  Object& self = GetObject();
  myCollider = &self.Require<Collider>();
  myRigidbody = &self.Require<Rigidbody>();
  myCollider->SetTrigger(true);
  myCollider->SetEnabled(false);
  myRigidbody->SetKinematic(true);

  // Renderers of nested pieces are theirs.
  allRenderer.clear();
  for (const Handle<Renderer>& renderer : self.GetAllInChildren<Renderer>())
    if (renderer->GetObject().GetInParents<TechnicPiece>() == this) allRenderer.push_back(renderer);
}

void TechnicPiece_die::Die() {
  myCollider->SetTrigger(false);
  myCollider->SetEnabled(true);
  // Has to precede the push and the spin below, since forces do not move a kinematic body.
  myRigidbody->SetKinematic(false);
  myCollider->SetMaterial(configManager->physicMaterial_norm);
  if (isChangeMaterialDie && dieMaterial)
    for (const Handle<Renderer>& renderer : allRenderer)
      if (renderer) renderer->SetMaterial(dieMaterial);
  // VelocityChange leaves mass out of the sum, so a heavy piece flies off as fast as a light one.
  if (isForseDie)
    myRigidbody->AddForce(Between(VectorForseDieMin, VectorForseDieMax), ForceMode::VelocityChange);
  if (isTorqueDie)
    myRigidbody->AddTorque(Between(VectorTorqueDieMin, VectorTorqueDieMax),
                           ForceMode::VelocityChange);
  if (isSmoke && smokeParent) {
    Object& smoke = poolManager->Get_element(TypePool::smoke1, smokeParent->Position());
    // Keeping the world pose leaves the smoke where the pool placed it; from then on it follows
    // smokeParent.
    smoke.SetParent(smokeParent.Get(), Keep::WorldPose);
  }
}

}  // namespace Battle
