/*
 * Does one-time scene setup in `HandleCreated` from loaded fields: renderers go off, objects go
 * on, or the object gets a new parent. Nothing here runs per frame or undoes the change later.
 */
#include "framework/kit/small/on_awake.h"

#include "engine/data/codecs.h"

namespace Corvane {

void HideRendererS::DeclareFields(Fields& fields) { fields.Data("renderer_hide", renderer_hide); }

void HideRendererS::HandleCreated() {
  for (const Handle<Engine::Renderer>& renderer : renderer_hide) {
    // Empty entries in the list are skipped, so one missing reference does not stop the rest.
    if (renderer) renderer->SetEnabled(false);
  }
}

void ShowOnAwake::DeclareFields(Fields& fields) { fields.Data("GOB_Show", GOB_Show); }

void ShowOnAwake::HandleCreated() {
  for (const Handle<Object>& gob : GOB_Show) {
    if (gob) gob->SetActive(true);
  }
}

void ReparentOnAwake::DeclareFields(Fields& fields) {
  fields.Data("NewParent", NewParent);
  fields.Data("KeepTransform", KeepTransform);
}

void ReparentOnAwake::HandleCreated() {
  GetObject().SetParent(NewParent.Get(), KeepTransform ? Keep::WorldPose : Keep::LocalPose);
}

}  // namespace Corvane
