#include "engine/ui/graphic.h"

#include "engine/data/codecs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void Graphic::DeclareFields(Fields& fields) {
  fields.Data("color", color_);
  fields.Data("raycastTarget", raycastTarget_);
}

Color Graphic::DrawColor() const {
  Color color = color_ * tint_;
  color.a *= GroupStateOf(GetObject()).alpha;
  return color;
}

RectTransform& Graphic::GetRect() const { return GetObject().Require<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return RootCanvasOf(GetObject()); }

Canvas* RootCanvasOf(const Object& object) {
  Canvas* root = nullptr;
  for (const Object* at = &object; at != nullptr; at = at->Parent()) {
    if (auto* canvas = at->Get<Canvas>()) root = canvas;
  }
  return root;
}

}  // namespace Engine
