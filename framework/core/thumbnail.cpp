/*
 * Passes every member of the asset to `Fields` under the member's own name. A setting added to the
 * struct needs a line here as well, or it stays undeclared.
 */
#include "framework/core/thumbnail.h"

#include "engine/data/codecs.h"

namespace Corvane {

void Thumbnail::DeclareFields(Engine::Fields& fields) {
  fields.Data("Template", Template);
  fields.Data("Icon", Icon);
  fields.Data("iconSize", iconSize);
  fields.Data("iconPreviewBrightness", iconPreviewBrightness);
  fields.Data("iconPreviewOffset", iconPreviewOffset);
  fields.Data("iconPreviewAngles", iconPreviewAngles);
  fields.Data("iconPreviewPosition", iconPreviewPosition);
  fields.Data("iconPreviewRotation", iconPreviewRotation);
  fields.Data("iconPreviewScale", iconPreviewScale);
  fields.Data("iconBackgroundColor", iconBackgroundColor);
}

}  // namespace Corvane
