#pragma once

#include <map>
#include <vector>

#include "framework/core/abstract_service.h"
#include "framework/kit/elements/element.h"

namespace Corvane {

class IElementManager {
 public:
  virtual ~IElementManager() = default;
  /// An active copy of that kind at a world point. The one handed back last goes out first, and a
  /// new copy is made when none is free. A kind without a template is an error.
  virtual AbstractElement& Get_element(TypeElement typeElement, Vec3 posMir) = 0;
  /// Takes a copy back under the service. One that is free already is left alone.
  virtual void DoHide(AbstractElement& element) = 0;
};

/// A keyed pool of its own: each element below its object is the template of one kind, of which
/// it makes that element's `count` inactive copies when it is created.
class ElementManager final : public AbstractService<IElementManager>, public IElementManager {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;

  AbstractElement& Get_element(TypeElement typeElement, Vec3 posMir) override;
  void DoHide(AbstractElement& element) override;

  int FreeCount(TypeElement typeElement) const;

 private:
  AbstractElement& MakeCopy(const AbstractElement& original);

  Handle<Container> diContainer;
  std::map<TypeElement, Handle<AbstractElement>> Dictionary_Base;
  /// The free copies of each kind; the back is the one handed back last.
  std::map<TypeElement, std::vector<Handle<AbstractElement>>> Dictionary_Element;
};

}  // namespace Corvane
