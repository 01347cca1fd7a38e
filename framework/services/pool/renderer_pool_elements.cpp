/*
 * Ties pooled elements to the line, trail and particle components found in their objects at
 * creation, so that lends and returns need no search.
 */
#include "framework/services/pool/renderer_pool_elements.h"

#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"

namespace Corvane {

void LinePoolElem::HandleCreated() {
  myLineRenderer = &GetObject().RequireInChildren<LineRenderer>(Among::All);
}

void LinePoolElem::Set_line(Vec3 pos1, Vec3 pos2) {
  // A line with more points keeps the rest; only a shorter one is resized.
  if (myLineRenderer->PositionCount() < 2) myLineRenderer->SetPositionCount(2);
  myLineRenderer->SetPosition(0, pos1);
  myLineRenderer->SetPosition(1, pos2);
}

void TrailPoolElem::HandleCreated() {
  myTrailRenderer = &GetObject().RequireInChildren<TrailRenderer>(Among::All);
}

void TrailPoolElem::OnHide() { myTrailRenderer->Clear(); }

void PSPoolElem::HandleCreated() {
  TimePoolElem::HandleCreated();
  PS = GetObject().GetAllInChildren<ParticleSystem>(Among::All);
}

void PSPoolElem::OnShow() {
  for (const Handle<ParticleSystem>& system : PS) {
    if (system) system->Play();
  }
  // The base class starts the wait that ends this lend.
  TimePoolElem::OnShow();
}

}  // namespace Corvane
