#pragma once

// Tweens of a material's values: fades of a route line, flashes of a shell. Each keeps its
// material alive while it runs and targets it, so killing the material's tweens
// (`world.GetTweens().KillTargeting(material->GetLife())`) stops them where they are.

#include <memory>
#include <string>

#include "engine/graphics/material.h"
#include "engine/tween/tween.h"

namespace Engine {

/// Of a colour, the main colour "_Color" unless another is named.
Tween TweenColor(Component& owner, const std::shared_ptr<Material>& material, const Color& end,
                 float duration, const std::string& name = std::string(Material::kColor));
/// Of the main colour's opacity alone.
Tween TweenAlpha(Component& owner, const std::shared_ptr<Material>& material, float end,
                 float duration);
Tween TweenFloat(Component& owner, const std::shared_ptr<Material>& material,
                 const std::string& name, float end, float duration);

}  // namespace Engine
