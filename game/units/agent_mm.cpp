#include "game/units/agent_mm.h"

#include <cmath>
#include <limits>

#include "engine/data/codecs.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/tween/object_tweens.h"
#include "game/flow/game_manager.h"
#include "game/units/agent.h"

namespace Battle {

namespace {

constexpr float kNone = std::numeric_limits<float>::max();
/// Stands for the place of a unit that is gone.
constexpr float kNotFinite = std::numeric_limits<float>::quiet_NaN();

/// The search to ground points, over the whole list: the squared distance found, or `kNone`.
float ClosestBottom(const std::vector<Handle<Agent>>& list, Vec3 fromPoint,
                    Handle<Agent>& agentFind, float maxDisDis) {
  float best = kNone;
  for (const Handle<Agent>& handle : list) {
    const Agent* agent = handle.Get();
    if (agent == nullptr) continue;
    const float d = LengthSquared(agent->Get_posCenter_Bottom() - fromPoint);
    // Inclusive both ways: a unit right at the limit counts, and of equals the later one wins. A
    // distance of no number, from a place of none, is never the nearest.
    if (!(d <= maxDisDis) || d > best) continue;
    agentFind = handle;
    best = d;
  }
  return best;
}

void RemoveFrom(std::vector<Handle<Agent>>& list, const Agent& agent) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->Get() == &agent) {
      list.erase(it);
      return;
    }
  }
}

/// Starts a unit that has just been listed. One that fails is taken off the list again and out of
/// play before the error goes on: a half-made unit must not be found, picked or fought.
void StartListed(std::vector<Handle<Agent>>* list, Agent& agent) {
  try {
    agent.Init();
  } catch (...) {
    if (list != nullptr) RemoveFrom(*list, agent);
    agent.Abandon();
    throw;
  }
}

}  // namespace

void AgentMM::DeclareFields(Fields& fields) {
  fields.Inject("gameManager", gameManager);
  fields.Inject("poolManager", poolManager);
  fields.Inject("diContainer", diContainer);
  fields.Data("agentsPL", agentsPL);
}

void AgentMM::MarkGridsStale() { gridPL.isStale = gridEnemy.isStale = true; }

void AgentMM::Init() {
  MarkGridsStale();
  ListAgentEnemy.clear();
  ListAgentPL.clear();
  for (const Handle<Agent>& agent : GetWorld().FindAll<Agent>()) {
    if (agent->tipeAgent == TipeAgent::not_) continue;
    std::vector<Handle<Agent>>& list =
        agent->tipeAgent == TipeAgent::enemy ? ListAgentEnemy : ListAgentPL;
    list.push_back(agent);
    StartListed(&list, *agent);
  }
}

void AgentMM::AddNewAgent(Agent& agent) {
  MarkGridsStale();
  std::vector<Handle<Agent>>* list = agent.tipeAgent == TipeAgent::pl      ? &ListAgentPL
                                     : agent.tipeAgent == TipeAgent::enemy ? &ListAgentEnemy
                                                                           : nullptr;
  if (list != nullptr) list->emplace_back(&agent);
  StartListed(list, agent);
}

void AgentMM::GoGoGo() {
  // Copies, since a release may already end the level and change the lists.
  for (const Handle<Agent>& agent : std::vector(ListAgentPL))
    if (agent) agent->GoGoGo();
  for (const Handle<Agent>& agent : std::vector(ListAgentEnemy))
    if (agent) agent->GoGoGo();
}

Agent* AgentMM::CloneAgentPL(Agent& agentOld, TypeArm typeArm, Vec3 posMir) {
  // A vehicle that died meanwhile, as one may while a gate shrinks it, is not brought back.
  if (!agentOld.isPl || !agentOld.isAlive) return nullptr;
  const Agent* original = nullptr;
  for (const Handle<Agent>& candidate : agentsPL)
    if (candidate && candidate->typeArm == typeArm) original = candidate.Get();
  if (original == nullptr)
    throw std::out_of_range(
        fmt::format("{}: no player template of {}", Describe(), NameOf(typeArm)));

  Placement placement;
  placement.position = posMir;
  placement.rotation = agentOld.GetObject().Rotation();
  Object& copy = diContainer->Instantiate(original->GetObject(), placement);
  Agent& agent = copy.Require<Agent>();
  MarkGridsStale();
  ListAgentPL.emplace_back(&agent);
  StartListed(&ListAgentPL, agent);
  agent.GoGoGo();
  agent.health = agent.healthFuture = agentOld.health;

  Handle<Rigidbody> body = agent.rigidbodyAgent;
  if (body) body->SetKinematic(true);
  copy.SetLocalScale(Vec3(0));
  TweenScale(*this, copy, Vec3(1), 1).Eased(Ease::OutElastic).OnComplete([body] {
    if (body) body->SetKinematic(false);
  });
  return &agent;
}

void AgentMM::Die_Agent(Agent& agent) {
  MarkGridsStale();
  agent.CenterObject().WatchPose(nullptr);
  if (agent.tipeAgent == TipeAgent::enemy) {
    RemoveFrom(ListAgentEnemy, agent);
    OnAgentEnemyDie.Raise();
  }
  if (agent.tipeAgent == TipeAgent::pl) RemoveFrom(ListAgentPL, agent);
  // A death that empties both lists loses: `Lost` ends play before `Win` is tried.
  if (ListAgentPL.empty()) gameManager->Lost();
  if (ListAgentEnemy.empty()) gameManager->Win();
}

void AgentMM::Get_AllAgent(std::vector<Handle<Agent>>& list) const {
  list.clear();
  list.insert(list.end(), ListAgentEnemy.begin(), ListAgentEnemy.end());
  list.insert(list.end(), ListAgentPL.begin(), ListAgentPL.end());
}

void AgentMM::Get_AgentsPL(std::vector<Handle<Agent>>& list) const {
  list.assign(ListAgentPL.begin(), ListAgentPL.end());
}

void AgentMM::ON_AllEnemyPodsvetRed() {
  for (const Handle<Agent>& enemy : ListAgentEnemy) {
    if (!enemy) continue;
    Object& mark =
        poolManager->Get_element(TypePool::podsvetRed, enemy->Get_posCenter_Bottom() + kUp * 0.1f);
    GOB_AllEnemyPodsvetRed.emplace_back(&mark);
    mark.SetParent(&enemy->GetObject(), Keep::WorldPose);
    mark.SetLocalRotation(kNoRotation);
  }
}

void AgentMM::OFF_AllEnemyPodsvetRed() {
  for (const Handle<Object>& mark : GOB_AllEnemyPodsvetRed)
    if (mark) poolManager->DoHide(*mark);
  GOB_AllEnemyPodsvetRed.clear();
}

float AgentMM::Get_AGENTClose(Vec3 fromPoint, Handle<Agent>& agentFind, bool isFind_PL,
                              float maxDisDis) const {
  const float best =
      ClosestBottom(isFind_PL ? ListAgentPL : ListAgentEnemy, fromPoint, agentFind, maxDisDis);
  return best == kNone ? kNone : std::sqrt(best);
}

bool AgentMM::Get_AGENTClose_bool(Vec3 fromPoint, Handle<Agent>& agentFind, bool isFind_PL,
                                  float maxDisDis) const {
  return FindCentre(fromPoint, agentFind, isFind_PL, maxDisDis, false);
}

bool AgentMM::Get_AGENTClose_bool_Future(Vec3 fromPoint, Handle<Agent>& agentFind, bool isFind_PL,
                                         float maxDisDis) const {
  return FindCentre(fromPoint, agentFind, isFind_PL, maxDisDis, true);
}

const UnitGrid& AgentMM::GridOf(const std::vector<Handle<Agent>>& list, SideGrid& side) const {
  // The lists are open to all: one changed from outside is filed again too.
  if (!side.isStale && side.watch->Changes() == side.filedChanges &&
      side.places.size() == list.size()) {
    return side.grid;
  }
  side.places.clear();
  for (const Handle<Agent>& handle : list) {
    const Agent* agent = handle.Get();
    if (agent == nullptr) {
      side.places.push_back(Vec3(kNotFinite));
      continue;
    }
    Object& center = agent->CenterObject();
    center.WatchPose(side.watch);
    side.places.push_back(center.Position());
  }
  side.grid.Fill(side.places);
  side.isStale = false;
  side.filedChanges = side.watch->Changes();
  return side.grid;
}

bool AgentMM::FindCentre(Vec3 fromPoint, Handle<Agent>& agentFind, bool isFind_PL, float maxDisDis,
                         bool skipSpent) const {
  const std::vector<Handle<Agent>>& list = isFind_PL ? ListAgentPL : ListAgentEnemy;
  const UnitGrid& grid = GridOf(list, isFind_PL ? gridPL : gridEnemy);
  const UnitGrid::Nearest found = grid.Find(fromPoint, maxDisDis, [&](int index) {
    // Gone since the filing, or spent by shots already on their way.
    const Agent* agent = list[static_cast<std::size_t>(index)].Get();
    return agent != nullptr && (!skipSpent || !(agent->healthFuture <= 0));
  });
  if (found.index < 0) return false;
  agentFind = list[static_cast<std::size_t>(found.index)];
  return true;
}

}  // namespace Battle
