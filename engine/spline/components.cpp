/*
 * Adds the spline component types to the registry it is given, all in one call.
 */
#include "engine/spline/components.h"

#include "engine/scene/component_registry.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_controller.h"
#include "engine/spline/spline_line.h"

namespace Engine {

void RegisterSplineComponents(ComponentRegistry& registry) {
  registry.Add<Spline, SplineController, SplineLine>();
}

}  // namespace Engine
