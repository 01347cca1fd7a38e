/*
 * Turns one text field into a scene request by number or by name, on the first frame or through
 * the registered operation.
 */
#include "samples/scene_loader.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/data/calls.h"
#include "engine/data/codecs.h"
#include "engine/scene/world.h"

namespace Samples {

void SceneLoader::DeclareFields(Engine::Fields& fields) {
  fields.Data("scene", scene);
  fields.Data("atFirstFrame", atFirstFrame);
  fields.Operation("Load", &SceneLoader::Load);
}

void SceneLoader::HandleFirstFrame() {
  if (atFirstFrame) Load();
}

void SceneLoader::Load() {
  Engine::Log::Info("sample: loading scene \"{}\"", scene);
  // "12" asks for number 12, "level12" for a name. all_of is true for an empty range, so empty
  // text is ruled out first and never reaches stoi.
  const bool isIndex =
      !scene.empty() &&
      std::all_of(scene.begin(), scene.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  if (isIndex) {
    GetWorld().RequestScene(std::stoi(scene));
  } else {
    GetWorld().RequestScene(scene);
  }
}

}  // namespace Samples
