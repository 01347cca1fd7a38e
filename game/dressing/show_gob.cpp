#include "game/dressing/show_gob.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/data/codecs.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/storage/failed_writes.h"
#include "engine/storage/preferences.h"
#include "framework/core/rand.h"

namespace Battle {

void ShowGOB::DeclareFields(Fields& fields) {
  fields.Data("isShowS", isShowS);
  fields.Inject("dataMainManager", dataMainManager);
}

void ShowGOB::Validate() {
  if (isShowS.empty()) throw std::invalid_argument("isShowS needs at least one entry");
}

void ShowGOB::HandleFirstFrame() {
  const int level = dataMainManager->GetDataMainAs<int>(DataMainPeremen::nLevel);
  const std::string key = fmt::format("{0}_{1}", GetObject().Name(), level);
  auto& preferences = GetWorld().Get<Engine::Preferences>();
  const int count = static_cast<int>(isShowS.size());
  // A counter from an older build, or edited by hand, may lie outside the list either way.
  const int n = std::clamp(preferences.GetInt(key, 0), 0, count - 1);
  GetObject().SetActive(isShowS[static_cast<std::size_t>(n)]);
  try {
    preferences.SetInt(key, n + 1);
  } catch (const Engine::Error& error) {
    // The object still shows as it should; only its count stays where it was.
    GetWorld().Get<Engine::FailedWrites>().Report(error);
  }
}

void Wall_4::HandleFirstFrame() {
  if (Rand::Bool(50)) GetObject().SetLocalEuler(Vec3(0, 180, 0));
}

void UI_WhoKillWhos::DeclareFields(Fields& fields) {
  fields.Inject("dataMainManager", dataMainManager);
}

void UI_WhoKillWhos::HandleFirstFrame() {
  if (dataMainManager->GetDataMainAs<int>(DataMainPeremen::nLevel) <= kLastHiddenLevel) {
    GetObject().SetActive(false);
  }
}

}  // namespace Battle
