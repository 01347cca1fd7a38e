#include "framework/services/widgets/ui_safe_zona.h"

#include "engine/graphics/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace Corvane {

void UI_SafeZona::HandleFirstFrame() { UpdatePanel2(); }

void UI_SafeZona::UpdatePanel2() {
  // The panel sits in the main camera's view, which need not cover the screen. A scene without a
  // camera shows the panel on the whole screen.
  const Camera* camera = Camera::Main(GetWorld());
  const Vec2 screen = GetWorld().ScreenSize();
  const float now = camera != nullptr ? camera->Aspect() : screen.x / screen.y;
  if (now == aspect) return;
  aspect = now;

  auto& panel = GetObject().Require<RectTransform>();
  const bool isTall = aspect <= kTallAspect;
  panel.SetOffsetMax({0, isTall ? -topMargin : 0});
  panel.SetOffsetMin({0, isTall ? bottomMargin : 0});
}

}  // namespace Corvane
