#include "game/flow/scene_begin_c.h"

#include <algorithm>

#include "engine/analytics/analytics.h"
#include "engine/data/codecs.h"
#include "engine/scene/world.h"

namespace Battle {

void SceneBegin_C::DeclareFields(Fields& fields) {
  fields.Inject("dataMainManager", dataMainManager);
  fields.Inject("sceneManager", sceneManager);
}

void SceneBegin_C::HandleFirstFrame() {
  GetWorld().Get<Analytics>().OnInitFinished(*this, [this](bool adConsent, bool trackingConsent) {
    LoadScene(adConsent, trackingConsent);
  });
}

void SceneBegin_C::LoadScene(bool /*adConsent*/, bool /*trackingConsent*/) { GO(); }

void SceneBegin_C::GO() {
  const auto nLevel = dataMainManager->GetDataMainAs<std::int32_t>(DataMainPeremen::nLevel);
  sceneManager->LoadSceneAsync(SceneOfLevel(nLevel));
}

// Scene 0 is this boot scene: a level number below 1, which only a damaged store could give, would
// load it again and again, so it plays level 1 instead.
int SceneBegin_C::SceneOfLevel(int nLevel) { return std::clamp(nLevel, 1, kLastLevelScene); }

}  // namespace Battle
