/*
 * Combines a graphic's own colour, its control's tint and the opacity of its groups, which scales
 * alpha alone.
 */
#include "engine/ui/graphic.h"

#include "engine/data/codecs.h"
#include "engine/ui/canvas_group.h"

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

}  // namespace Engine
