/*
 * Prepares a vehicle's body for play and takes it apart at death. Init gathers the pieces and
 * colliders into lists that the surface switches and Die walk later, so it has to run before them.
 * Those later walks skip handles that have become empty in the meantime.
 */
#include "game/units/technic.h"

#include "engine/data/codecs.h"
#include "engine/physics/collider.h"
#include "game/units/agent.h"
#include "game/units/parts.h"

namespace Battle {

void Technic::DeclareFields(Fields& fields) {
  fields.Inject("agent", agent);
  fields.Inject("configManager", configManager);
  fields.Data("centerTechnic", centerTechnic);
  fields.Data("radiusTarget", radiusTarget);
  fields.Data("myParentsForCollider", myParentsForCollider);
}

void Technic::Init() {
  technicPieceS = GetObject().GetAllInChildren<TechnicPiece>();
  for (const Handle<TechnicPiece>& piece : technicPieceS) piece->Init();

  // All parents add to this one list, so it starts empty; otherwise a second Init would keep the
  // old colliders too.
  myColliderS.clear();
  for (const Handle<Object>& parent : myParentsForCollider)
    if (parent) parent->CollectInChildren(myColliderS);
  const bool isEnemy = agent->isEnemy;
  for (const Handle<Collider>& collider : myColliderS) {
    collider->SetTrigger(false);
    collider->SetMaterial(configManager->physicMaterial_norm);
    Object& owner = collider->GetObject();
    owner.SetLayer(isEnemy ? configManager->Layer_TechnicEnemy : configManager->Layer_TechnicPL);
    owner.SetTag(isEnemy ? "TechnicEnemy" : "TechnicPL");
  }

  // The mount is required, so an unarmed body can carry a TechnicTurret_not instead of none.
  technicTurret = &GetObject().RequireInChildren<TechnicTurret>();
  technicTurret->Init();
}

void Technic::Die() {
  for (const Handle<Collider>& collider : myColliderS) {
    if (!collider) continue;
    collider->SetTrigger(true);
    collider->SetEnabled(false);
  }
  // Pieces come last: a TechnicPiece_die whose collider is also on the body list enables it again
  // here, after the loop above disabled it.
  for (const Handle<TechnicPiece>& piece : technicPieceS)
    if (piece) piece->Die();
}

void Technic::SetCollides_ice() {
  for (const Handle<Collider>& collider : myColliderS)
    if (collider) collider->SetMaterial(configManager->physicMaterial_ice);
}

void Technic::SetCollides_norm() {
  for (const Handle<Collider>& collider : myColliderS)
    if (collider) collider->SetMaterial(configManager->physicMaterial_norm);
}

}  // namespace Battle
