#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/base/enum_names.h"
#include "framework/core/abstract_behaviour.h"

namespace Engine {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace Engine

namespace Corvane {

class IElementManager;

/// The kinds of pre-made elements.
enum class TypeElement : std::int32_t { not_ = 0, CasinoItemBuyCanvas = 20 };

constexpr auto EnumNames(TypeElement) {
  return std::to_array<EnumName<TypeElement>>(
      {{"not", TypeElement::not_}, {"CasinoItemBuyCanvas", TypeElement::CasinoItemBuyCanvas}});
}

/// A pre-made element: the template of a kind under the element service, or one of its copies.
class AbstractElement : public AbstractBehaviour {
 public:
  void DeclareFields(Fields& fields) override;

  TypeElement GetTypeElement() const { return typeElement; }
  /// How many copies the service makes of this template.
  int Count() const { return count; }

  virtual void OnShow() = 0;
  virtual void OnHide() = 0;
  virtual void Do1() {}
  /// Asks the service to take this element back.
  void DoHide();

 private:
  Handle<IElementManager> elementManager;
  TypeElement typeElement = TypeElement::not_;
  int count = 10;
};

/// Plays its particles while it is out.
class ElementPartic8 final : public AbstractElement {
 public:
  void HandleCreated() override;
  void OnShow() override;
  void OnHide() override;

 private:
  Handle<ParticleSystem> myParticleSystem;
};

/// An element whose look its caller sets.
class MaterialElement final : public AbstractElement {
 public:
  void HandleCreated() override;
  void OnShow() override {}
  void OnHide() override {}
  void Set_Material(std::shared_ptr<Material> newMaterial);

 private:
  Handle<Renderer> myRenderer;
};

class OneElement final : public AbstractElement {
 public:
  void OnShow() override {}
  void OnHide() override {}
};

}  // namespace Corvane
