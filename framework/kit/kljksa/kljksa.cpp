/*
 * Places, colours and turns a pooled paint blot, then starts the timer that hands it back.
 */
#include "framework/kit/kljksa/kljksa.h"

#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "framework/core/rand.h"

namespace Corvane {

void Kljksa::HandleCreated() {
  _material = GetObject().RequireInChildren<Renderer>().GetMaterial();
}

void Kljksa::Show(Vec3 pos, Vec3 scale, Vec3 color) {
  Object& object = GetObject();
  object.SetPosition(pos);
  object.SetLocalScale(scale);
  _material->SetVector(Material::kColor, Vec4(color, 0));
  // Turns about the world's vertical axis, on top of the rotation earlier lendings left.
  object.Rotate(Vec3(0, Rand::Float(360), 0), Space::World);
  AfterThisLending(kLifetime, [this] { Dispose(); });
}

}  // namespace Corvane
