/*
 * Adds the user interface's component types to a registry in one call, so that a new type needs
 * its header and its name here.
 */
#include "engine/ui/components.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace Engine {

void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Add<Canvas, CanvasGroup, RectTransform, Image, Label, Button, Slider, Toggle>();
}

}  // namespace Engine
