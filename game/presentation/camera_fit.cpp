#include "game/presentation/camera_fit.h"

#include <cmath>

#include "engine/data/codecs.h"
#include "engine/graphics/camera.h"

namespace Battle {

void CameraFit::DeclareFields(Fields& fields) { fields.Data("aspectAuthored", aspectAuthored); }

// Fitted at once as well, so what is placed on the screen before the first frame sees the view
// that the frame will draw.
void CameraFit::HandleCreated() {
  if (const Camera* camera = GetObject().Get<Camera>()) fieldOfViewAuthored = camera->fieldOfView;
  HandleLateFrame();
}

// Keeps the horizontal view at least what the authored one gives at the authored shape.
void CameraFit::HandleLateFrame() {
  Camera* camera = GetObject().Get<Camera>();
  if (camera == nullptr || fieldOfViewAuthored <= 0) return;
  const float aspect = camera->Aspect();
  if (aspect <= 0) return;
  const float halfTan = std::tan(glm::radians(fieldOfViewAuthored) * 0.5f);
  const float wanted = aspect >= aspectAuthored
                           ? fieldOfViewAuthored
                           : glm::degrees(2 * std::atan(halfTan * aspectAuthored / aspect));
  camera->fieldOfView = std::min(wanted, 120.0f);
}

}  // namespace Battle
