#include "engine/ui/label.h"

#include "engine/data/codecs.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_sheet.h"

namespace Engine {
namespace {

/// Below this the text is unreadable anyway, so shrinking stops.
constexpr float kSmallestShare = 0.25f;

}  // namespace

Label::Label() { raycastTarget_ = false; }

void Label::DeclareFields(Fields& fields) {
  Graphic::DeclareFields(fields);
  fields.Data("text", text_);
  fields.Data("fontSize", fontSize_);
  fields.Data("alignment", alignment_);
  fields.Data("wraps", wraps_);
  fields.Data("richText", richText_);
  fields.Data("shrinkToFit", shrinkToFit_);
  fields.Data("lineSpacing", lineSpacing_);
  fields.Data("outlineWidth", outlineWidth_);
  fields.Data("outlineColor", outlineColor_);
  fields.Data("sprites", sprites_);
}

const TextLayout& Label::Layout() const {
  const auto* rect = GetObject().Get<RectTransform>();
  const Fonts& fonts = GetWorld().Get<Fonts>();
  Key key{text_,          color_,       fontSize_,
          alignment_,     wraps_,       richText_,
          shrinkToFit_,   lineSpacing_, rect != nullptr ? rect->LocalRect() : Rect{},
          fonts.Version()};
  if (laidOutFor_ == key) return layout_;

  // With no rectangle there is no width to wrap at: the text stays on its lines, around the pivot.
  const TextSettings settings{key.rect, alignment_, wraps_ && rect != nullptr, lineSpacing_};
  TextStyle base{color_, fontSize_, false};
  std::vector<TextItem> items = ParseRichText(text_, base, richText_);
  layout_ = LayOutText(items, fonts.Metrics(), settings);
  if (shrinkToFit_) {
    // Shrinks in steps of a tenth; each try is a whole layout, and labels are short.
    const Vec2 room = key.rect.Size();
    for (float share = 0.9f; share >= kSmallestShare; share -= 0.1f) {
      const Vec2 size = layout_.bounds.Size();
      if (size.x <= room.x + 1e-3f && size.y <= room.y + 1e-3f) break;
      for (TextItem& item : items) item.style.size *= share / (share + 0.1f);
      layout_ = LayOutText(items, fonts.Metrics(), settings);
    }
  }
  laidOutFor_ = std::move(key);
  return layout_;
}

}  // namespace Engine
