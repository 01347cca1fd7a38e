#include "framework/destruction/split/test111.h"

#include "engine/data/codecs.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Corvane {

void TEST111::DeclareFields(Fields& fields) { fields.Inject("splitManager", splitManager); }

void TEST111::HandleFrame() {
  // The target is looked up only when a key asks for a cut, so a bench without one stays quiet.
  const Engine::Input& input = GetWorld().Get<Engine::Input>();
  if (input.KeyPressed(Engine::Key::N)) {
    splitManager->Cat_2part(GetObject().Require<ISplitTarget>(), KordinataSplit::YYY, 0);
  }
  if (input.KeyPressed(Engine::Key::M)) {
    splitManager->Cat_2part(GetObject().Require<ISplitTarget>(), KordinataSplit::YYY, 0.2f);
  }
}

}  // namespace Corvane
