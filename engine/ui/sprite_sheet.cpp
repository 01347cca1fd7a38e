/*
 * Reads a sheet's pictures from its data field and lends them out by index as pointers that the
 * sheet keeps alive.
 */
#include "engine/ui/sprite_sheet.h"

#include "engine/data/codecs.h"
#include "engine/graphics/sprite.h"

namespace Engine {

void SpriteSheet::DeclareFields(Fields& fields) { fields.Data("sprites", sprites); }

const Sprite* SpriteSheet::At(int index) const {
  if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
  return sprites[static_cast<std::size_t>(index)].get();
}

}  // namespace Engine
