/*
 * Declares the light's data fields, checks its shadow settings, and lists it with the world's
 * `Graphics` from joining to leaving, where the earliest light still listed is the sun.
 */
#include "engine/graphics/light.h"

#include "engine/base/error.h"
#include "engine/data/codecs.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/world.h"

namespace Engine {

void Light::DeclareFields(Fields& fields) {
  fields.Data("color", color);
  fields.Data("intensity", intensity);
  fields.Data("skyColor", skyColor);
  fields.Data("groundColor", groundColor);
  fields.Data("shadows", shadows);
  fields.Data("shadowStrength", shadowStrength);
  fields.Data("shadowDistance", shadowDistance);
  fields.Data("shadowResolution", shadowResolution);
}

// Both ends of the resolution range are allowed, so 16 and 8192 pass and 15 throws; a distance of
// 0 throws too.
void Light::Validate() {
  if (shadowResolution < 16 || shadowResolution > 8192) {
    throw Error("a shadow resolution lies in 16..8192, not {}", shadowResolution);
  }
  if (shadowDistance <= 0) throw Error("a shadow distance must be positive");
}

void Light::HandleJoined() { GetWorld().Get<Graphics>().Join(*this); }
void Light::HandleLeft() { GetWorld().Get<Graphics>().Leave(*this); }

Vec3 Light::Direction() const { return GetObject().Forward(); }

}  // namespace Engine
