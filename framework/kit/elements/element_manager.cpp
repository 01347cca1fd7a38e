/*
 * Keeps one template and a list of free copies for each kind. On creation it fills both from the
 * elements below its object; `Get_element` then takes a copy off the back of its kind's list, or
 * makes one, and `DoHide` puts it back there.
 */
#include "framework/kit/elements/element_manager.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/data/codecs.h"

namespace Corvane {

void ElementManager::DeclareFields(Fields& fields) { fields.Inject("diContainer", diContainer); }

void ElementManager::HandleCreated() {
  for (const Handle<AbstractElement>& original : GetObject().GetAllInChildren<AbstractElement>()) {
    const TypeElement kind = original->GetTypeElement();
    if (Dictionary_Base.contains(kind)) {
      throw Error("\"{}\" and \"{}\" are both templates of the element \"{}\"",
                  Dictionary_Base[kind]->GetObject().Name(), original->GetObject().Name(),
                  NameOf(kind));
    }
    std::vector<Handle<AbstractElement>>& free = Dictionary_Element[kind];
    // A negative count would turn into a huge unsigned size here; clamped to 0 it reserves
    // nothing, and the loop below makes no copies.
    free.reserve(std::max(original->Count(), 0));
    for (int i = 0; i < original->Count(); ++i) free.emplace_back(&MakeCopy(*original));
    Dictionary_Base[kind] = original;
    original->GetObject().SetActive(false);
  }
}

AbstractElement& ElementManager::MakeCopy(const AbstractElement& original) {
  const Object& from = original.GetObject();
  Object& copy = diContainer->Instantiate(from, {.parent = &GetObject(),
                                                 .position = from.Position(),
                                                 .rotation = kNoRotation,
                                                 .isActive = false});
  return copy.Require<AbstractElement>();
}

AbstractElement& ElementManager::Get_element(TypeElement typeElement, Vec3 posMir) {
  // The template must still exist even when free copies remain: a kind whose template was
  // destroyed is refused.
  const auto original = Dictionary_Base.find(typeElement);
  if (original == Dictionary_Base.end() || !original->second) {
    throw Error("{} has no template of the element \"{}\"", Describe(), NameOf(typeElement));
  }
  std::vector<Handle<AbstractElement>>& free = Dictionary_Element[typeElement];
  while (!free.empty() && !free.back()) free.pop_back();
  AbstractElement* element = nullptr;
  if (free.empty()) {
    // With a count of 10, an eleventh element out at once is made here. It joins the list when it
    // is handed back, so the pool grows with demand.
    element = &MakeCopy(*original->second);
  } else {
    element = free.back().Get();
    free.pop_back();
  }
  Object& object = element->GetObject();
  object.SetPosition(posMir);
  object.SetActive(true);
  element->OnShow();
  return *element;
}

void ElementManager::DoHide(AbstractElement& element) {
  std::vector<Handle<AbstractElement>>& free = Dictionary_Element[element.GetTypeElement()];
  // Listed twice, one copy would go out to two callers.
  if (std::find(free.begin(), free.end(), Handle<AbstractElement>(&element)) != free.end()) return;
  element.OnHide();
  // The caller may have put the copy under another object; moved back here, it no longer depends
  // on that parent.
  element.GetObject().SetParent(&GetObject(), Keep::WorldPlace);
  element.GetObject().SetActive(false);
  free.emplace_back(&element);
}

int ElementManager::FreeCount(TypeElement typeElement) const {
  const auto free = Dictionary_Element.find(typeElement);
  return free == Dictionary_Element.end() ? 0 : static_cast<int>(free->second.size());
}

}  // namespace Corvane
