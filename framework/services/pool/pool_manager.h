#pragma once

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/abstract_service.h"
#include "framework/services/pool/i_pool_manager.h"

namespace Corvane {

/// The object pool. Each child of its object that carries an `IPoolElement` is the template of one
/// kind; before the scene's first frame the pool makes that many inactive copies of it under
/// itself, and keeps the template inactive. Two templates of one kind, or a template that asks for
/// a negative number of copies, refuse the scene.
class PoolManager : public AbstractService<IPoolManager>, public IPoolManager {
 public:
  void DeclareFields(Fields& fields) override;
  void Validate() override;
  void HandleCreated() override;

  Object& Get_element(TypePool typePool, Vec3 posMir) override;
  void DoHide(Object& element) override;

 private:
  struct Copy {
    Handle<IPoolElement> element;
    bool isLent = false;
  };

  /// The templates with their kinds, from the last child to the first.
  std::vector<std::pair<TypePool, Handle<Object>>> FindTemplates() const;
  Object& MakeCopy(const Object& original, Vec3 posMir);

  Handle<Container> diContainer;
  std::map<TypePool, Handle<Object>> Dictionary_Base;
  /// The free copies of each kind; the back is the one returned last.
  std::map<TypePool, std::vector<Handle<Object>>> Dictionary_Element;
  /// Every copy the pool made. For lookups only: never walked.
  std::unordered_map<Handle<Object>, Copy> Dictionary_IPoolElement;
};

}  // namespace Corvane
