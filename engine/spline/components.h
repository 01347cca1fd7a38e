/*
 * Declares the registration of the spline components, for which the registry's name is enough.
 */
#pragma once

namespace Engine {

class ComponentRegistry;

void RegisterSplineComponents(ComponentRegistry& registry);

}  // namespace Engine
