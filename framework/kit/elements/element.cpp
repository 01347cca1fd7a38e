/*
 * Reads an element's kind and copy count, and gives the variants their reactions to being shown
 * and hidden, which the element service triggers.
 */
#include "framework/kit/elements/element.h"

#include "engine/data/codecs.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "framework/kit/elements/element_manager.h"

namespace Corvane {

void AbstractElement::DeclareFields(Fields& fields) {
  fields.Inject("elementManager", elementManager);
  fields.Data("typeElement", typeElement);
  fields.Data("count", count);
}

// Goes through the service instead of calling `OnHide` directly, so that the element is also
// deactivated and listed as free.
void AbstractElement::DoHide() { elementManager->DoHide(*this); }

void ElementPartic8::HandleCreated() {
  myParticleSystem = &GetObject().RequireInChildren<ParticleSystem>();
}

void ElementPartic8::OnShow() { myParticleSystem->Play(); }

void ElementPartic8::OnHide() { myParticleSystem->Stop(); }

void MaterialElement::HandleCreated() { myRenderer = &GetObject().RequireInChildren<Renderer>(); }

void MaterialElement::Set_Material(std::shared_ptr<Material> newMaterial) {
  myRenderer->SetMaterial(std::move(newMaterial));
}

}  // namespace Corvane
