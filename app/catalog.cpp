/*
 * Fills a new set of world options by passing one component registry through each layer's
 * registration function, from the engine up to the samples, and then sets the folders that assets
 * are looked for in.
 */
#include "app/catalog.h"

#include "engine/components.h"
#include "framework/core/components.h"
#include "framework/destruction/components.h"
#include "framework/kit/components.h"
#include "framework/services/components.h"
#include "game/components.h"
#include "samples/components.h"

namespace App {

Engine::WorldOptions CatalogOptions(const std::filesystem::path& root) {
  Engine::WorldOptions options;
  Engine::RegisterEngineComponents(options.components);
  Corvane::RegisterCoreComponents(options.components);
  Corvane::RegisterServiceComponents(options.components);
  Corvane::RegisterKitComponents(options.components);
  Corvane::RegisterDestructionComponents(options.components);
  Battle::RegisterGameComponents(options.components);
  Samples::RegisterSampleComponents(options.components);
  // `ChooseScene` tries these folders from first to last and may append one more, so the game's
  // own folder comes first.
  options.assetFolders = {root / "assets", root / "samples" / "assets"};
  return options;
}

}  // namespace App
