/*
 * Declares the call that registers the user interface's component types.
 */
#pragma once

namespace Engine {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace Engine
