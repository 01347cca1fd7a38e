#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace Engine {

class SpriteSheet;

/// Text in its object's rectangle, on a screen canvas or a world one, with an optional outline.
/// Rich text (see engine/ui/rich_text.h) colours, sizes and bolds parts of it and puts in sprites
/// from `sprites` by their index: "<sprite=3>".
class Label final : public Graphic {
 public:
  Label();
  void DeclareFields(Fields& fields) override;

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  /// In the canvas's units.
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  TextAlign Alignment() const { return alignment_; }
  void SetAlignment(TextAlign alignment) { alignment_ = alignment; }
  /// Of the outline around each glyph, in the canvas's units; 0 draws none.
  float OutlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(float width) { outlineWidth_ = width; }
  const Color& OutlineColor() const { return outlineColor_; }
  void SetOutlineColor(const Color& color) { outlineColor_ = color; }
  const std::shared_ptr<const SpriteSheet>& Sprites() const { return sprites_; }

  /// The text laid out in the rectangle as it now is, with the world's font. Kept until something
  /// that it depends on changes. When the text does not fit and `shrinkToFit` is on, every size
  /// is scaled down until it does.
  const TextLayout& Layout() const;

 private:
  struct Key {
    std::string text;
    Color color;
    float fontSize;
    TextAlign alignment;
    bool wraps;
    bool isRich;
    bool shrinks;
    float lineSpacing;
    Rect rect;
    int fontVersion;
    bool operator==(const Key&) const = default;
  };

  std::string text_;
  float fontSize_ = 36;
  TextAlign alignment_ = TextAlign::Center;
  bool wraps_ = true;
  bool richText_ = true;
  bool shrinkToFit_ = false;
  float lineSpacing_ = 1;
  float outlineWidth_ = 0;
  Color outlineColor_{0, 0, 0, 1};
  std::shared_ptr<const SpriteSheet> sprites_;

  mutable std::optional<Key> laidOutFor_;
  mutable TextLayout layout_;
};

}  // namespace Engine
