/*
 * Builds tweens of a material's colour, alpha or a named number from a getter and a setter. Each
 * setter goes through the material's own, so every step raises its version.
 */
#include "engine/graphics/material_tweens.h"

#include "engine/base/error.h"

namespace Engine {
namespace {

// Checked before a tween is built, because the lambdas use the material without testing it.
void RequireMaterial(const std::shared_ptr<Material>& material) {
  if (!material) throw Error("there is no material to tween");
}

}  // namespace

Tween TweenColor(Component& owner, const std::shared_ptr<Material>& material, const Color& end,
                 float duration, const std::string& name) {
  RequireMaterial(material);
  const Material* target = material.get();
  // The lambdas hold the shared pointer, which keeps the material alive, and a copy of the name,
  // since the caller's string may be gone by then.
  return TweenProperty(
      owner, target, [material, name] { return material->GetColor(name); },
      [material, name](const Color& color) { material->SetColor(name, color); }, end, duration);
}

Tween TweenAlpha(Component& owner, const std::shared_ptr<Material>& material, float end,
                 float duration) {
  RequireMaterial(material);
  const Material* target = material.get();
  return TweenProperty(
      owner, target, [material] { return material->Color().a; },
      [material](float alpha) { material->SetColor(material->Color().WithAlpha(alpha)); }, end,
      duration);
}

Tween TweenFloat(Component& owner, const std::shared_ptr<Material>& material,
                 const std::string& name, float end, float duration) {
  RequireMaterial(material);
  const Material* target = material.get();
  return TweenProperty(
      owner, target, [material, name] { return material->GetFloat(name); },
      [material, name](float value) { material->SetFloat(name, value); }, end, duration);
}

}  // namespace Engine
