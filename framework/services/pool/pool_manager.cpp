/*
 * Finds one template per kind among the pool's children, copies each up front, and then moves the
 * copies between a free list per kind and their borrowers. A second map holds a record for each
 * copy, with its element and whether it is lent; lending and taking back both go through that
 * record. The creation step has to register the templates before a lend can succeed.
 */
#include "framework/services/pool/pool_manager.h"

#include "engine/base/error.h"
#include "engine/data/codecs.h"

namespace Corvane {

void PoolManager::DeclareFields(Fields& fields) { fields.Inject("diContainer", diContainer); }

// Runs the search only for its errors; the list is dropped, and HandleCreated builds it again.
void PoolManager::Validate() { FindTemplates(); }

std::vector<std::pair<TypePool, Handle<Object>>> PoolManager::FindTemplates() const {
  std::vector<std::pair<TypePool, Handle<Object>>> templates;
  std::map<TypePool, const Object*> byKind;
  const Object& pool = GetObject();
  for (int i = pool.ChildCount() - 1; i >= 0; --i) {
    Object& child = pool.Child(i);
    const IPoolElement* element = child.Get<IPoolElement>();
    if (element == nullptr) continue;
    // On a duplicate, emplace keeps the first entry, so place still points to the template found
    // earlier.
    const auto [place, isNew] = byKind.emplace(element->typePool(), &child);
    if (!isNew) {
      throw Error("\"{}\" and \"{}\" are both templates of the pooled kind \"{}\"",
                  place->second->Name(), child.Name(), NameOf(element->typePool()));
    }
    if (element->countPool() < 0) {
      throw Error("\"{}\" asks for {} copies of the pooled kind \"{}\"", child.Name(),
                  element->countPool(), NameOf(element->typePool()));
    }
    templates.emplace_back(element->typePool(), &child);
  }
  return templates;
}

void PoolManager::HandleCreated() {
  // The templates are copied from the last child to the first, so the copies of the last come
  // first among the pool's children.
  for (const auto& [kind, original] : FindTemplates()) {
    Dictionary_Base[kind] = original;
    const int count = original->Require<IPoolElement>().countPool();
    std::vector<Handle<Object>>& free = Dictionary_Element[kind];
    free.reserve(count);
    for (int i = 0; i < count; ++i) {
      // The search ended before the first copy was made, so copies, which join the same children
      // with the same kind, are not taken for second templates.
      Object& copy = MakeCopy(*original, original->Position());
      copy.SetActive(false);
      free.emplace_back(&copy);
    }
    // Only now: copies of a template that is active run their creation step as they are made.
    original->SetActive(false);
  }
}

Object& PoolManager::MakeCopy(const Object& original, Vec3 posMir) {
  Object& copy = diContainer->Instantiate(
      original, {.parent = &GetObject(), .position = posMir, .rotation = kNoRotation});
  Dictionary_IPoolElement[&copy] = {copy.Get<IPoolElement>()};
  return copy;
}

Object& PoolManager::Get_element(TypePool typePool, Vec3 posMir) {
  const auto original = Dictionary_Base.find(typePool);
  if (original == Dictionary_Base.end() || !original->second) {
    throw Error("{} has no template of the pooled kind \"{}\"", Describe(), NameOf(typePool));
  }

  std::vector<Handle<Object>>& free = Dictionary_Element[typePool];
  // A copy that someone destroyed is forgotten rather than lent.
  while (!free.empty() && !free.back()) {
    // The record goes first, because the handle at the back of the list is its key.
    Dictionary_IPoolElement.erase(free.back());
    free.pop_back();
  }
  Object* element = nullptr;
  if (free.empty()) {
    element = &MakeCopy(*original->second, posMir);
  } else {
    element = free.back().Get();
    free.pop_back();
  }

  Copy& copy = Dictionary_IPoolElement.at(element);
  copy.isLent = true;
  // Placed before it is activated, so OnShow finds the object active and already at posMir.
  element->SetPosition(posMir);
  element->SetActive(true);
  copy.element->OnShow();
  return *element;
}

void PoolManager::DoHide(Object& element) {
  const auto copy = Dictionary_IPoolElement.find(&element);
  if (copy == Dictionary_IPoolElement.end()) {
    throw Error("\"{}\" was not made by the pool {}", element.Path(), Describe());
  }
  // Taking back a copy that is back already would lend it twice later.
  if (!std::exchange(copy->second.isLent, false)) return;

  IPoolElement& pooled = *copy->second.element;
  // The lent flag is already down, so a DoHide made from inside OnHide returns at once.
  pooled.OnHide();
  // A borrower may have hung the copy on another object; under the pool again, it no longer
  // depends on that parent.
  element.SetParent(&GetObject(), Keep::WorldPlace);
  element.SetActive(false);
  Dictionary_Element[pooled.typePool()].emplace_back(&element);
}

}  // namespace Corvane
