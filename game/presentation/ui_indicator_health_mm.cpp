/*
 * Lends pooled health bars to living units while the level plays. Init fills the free list from a
 * template and Show makes the first pairs; after that the rare update renews pairs and health, and
 * the late update only moves the bars. A bar waits hidden in the free list or is paired with a
 * unit, and UpdatelistAgent and Hide pass it between the two.
 */
#include "game/presentation/ui_indicator_health_mm.h"

#include <algorithm>

#include "engine/data/codecs.h"
#include "engine/scene/world.h"
#include "game/presentation/ui_indicator_health_1.h"
#include "game/units/agent.h"
#include "game/units/agent_mm.h"

namespace Battle {

void UIIndicatorHealthMM::DeclareFields(Fields& fields) {
  fields.Inject("sceneState", sceneState);
  fields.Inject("gameManager", gameManager);
  fields.Inject("agentMM", agentMM);
  fields.Data("GOB_UIIndicator", GOB_UIIndicator);
}

void UIIndicatorHealthMM::HandleEnabled() {
  AbstractService::HandleEnabled();
  Observe<IOnUpdate>(*this, sceneState->OnUpdate);
  Observe<IOnLateUpdate>(*this, sceneState->OnLateUpdate);
  Observe<IOnFixedUpdate>(*this, sceneState->OnFixedUpdate);
  Observe<IOnRareUpdate>(*this, sceneState->OnRareUpdate);
  Observe<IOnChangeStateGame>(*this, gameManager->OnChangeStateGame);
}

void UIIndicatorHealthMM::Init() {
  if (!GOB_UIIndicator) return;
  TRF_parent = GOB_UIIndicator->Parent();
  list_UIIndicatorEnemy1.reserve(kStartBars);
  for (int i = 0; i < kStartBars; ++i) Add_UIInfoEnemyOne();
  GOB_UIIndicator->SetActive(false);
}

void UIIndicatorHealthMM::Add_UIInfoEnemyOne() {
  if (!GOB_UIIndicator) return;
  Placement placement;
  placement.parent = TRF_parent.Get();
  placement.position = GOB_UIIndicator->Position();
  placement.rotation = kNoRotation;
  // Set here because the template itself is inactive once Init is done, yet still serves for later
  // copies.
  placement.isActive = true;
  Object& copy = GetObject().GetContainer().Instantiate(*GOB_UIIndicator, placement);
  UIIndicatorHealth1& bar = copy.Require<UIIndicatorHealth1>();
  list_UIIndicatorEnemy1.emplace_back(&bar);
  bar.Hide();
}

void UIIndicatorHealthMM::Show() {
  if (isShowIndicator) return;
  isShowIndicator = true;
  // Done at once, so the bars need not wait for the next rare update.
  UpdatelistAgent();
  UpdateLineLife();
}

void UIIndicatorHealthMM::Hide() {
  if (!isShowIndicator) return;
  isShowIndicator = false;
  for (auto& [agent, bar] : dict_Indicator) {
    if (!bar) continue;
    bar->Hide();
    list_UIIndicatorEnemy1.push_back(bar);
  }
  dict_Indicator.clear();
}

UIIndicatorHealth1* UIIndicatorHealthMM::BarOf(const Agent& agent) const {
  for (const auto& [unit, bar] : dict_Indicator)
    if (unit.Get() == &agent) return bar.Get();
  return nullptr;
}

void UIIndicatorHealthMM::UpdatelistAgent() {
  // A unit whose object is gone counts as dead too.
  std::erase_if(dict_Indicator, [this](auto& entry) {
    if (entry.first && entry.first->isAlive) return false;
    // The bar goes back to the free list before its entry is erased, as the entry is what ties it
    // to the unit.
    if (entry.second) {
      entry.second->Hide();
      list_UIIndicatorEnemy1.push_back(entry.second);
    }
    return true;
  });

  // Comes after the dead are cleared, so their bars can go to new units in the same pass.
  agentMM->Get_AllAgent(listAgent_buf);
  for (const Handle<Agent>& agent : listAgent_buf) {
    if (!agent || !agent->isAlive || BarOf(*agent) != nullptr) continue;
    if (list_UIIndicatorEnemy1.empty()) Add_UIInfoEnemyOne();
    // The pool grows by one when it runs dry, as for a 21st unit. Without a template nothing is
    // added, and back() must not be called on an empty list.
    if (list_UIIndicatorEnemy1.empty()) return;
    Handle<UIIndicatorHealth1> bar = list_UIIndicatorEnemy1.back();
    list_UIIndicatorEnemy1.pop_back();
    if (!bar) continue;
    // Clears the colour and extra sliders of the bar's last unit before it shows. SetInfo follows
    // at once, or the bar would stay at its old place until the next late update.
    bar->Init(*agent);
    bar->Show();
    bar->SetInfo(*agent);
    dict_Indicator.emplace_back(agent, bar);
  }
}

void UIIndicatorHealthMM::UpdateLineLife() {
  for (const auto& [agent, bar] : dict_Indicator)
    if (agent && bar) bar->UpdateLineLife(*agent);
}

void UIIndicatorHealthMM::Do(On<IOnUpdate>, float /*timeDelta*/) {}

void UIIndicatorHealthMM::Do(On<IOnFixedUpdate>) {}

void UIIndicatorHealthMM::Do(On<IOnRareUpdate>, float /*timeRare*/) {
  if (!gameManager->isStateGame_game || !isShowIndicator) return;
  UpdatelistAgent();
  UpdateLineLife();
}

void UIIndicatorHealthMM::Do(On<IOnLateUpdate>, float /*timeDelta*/) {
  if (!gameManager->isStateGame_game || !isShowIndicator) return;
  // Places are renewed on every late update, while health waits for the rare one.
  for (const auto& [agent, bar] : dict_Indicator)
    if (agent && bar) bar->SetInfo(*agent);
}

void UIIndicatorHealthMM::Do(On<IOnChangeStateGame>, StateGame oldStateGame, StateGame /*new*/) {
  // Leaving play for any other state takes the bars back, and they stay away until Show is called
  // again.
  if (oldStateGame == StateGame::Game) Hide();
}

}  // namespace Battle
