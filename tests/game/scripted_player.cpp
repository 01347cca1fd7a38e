#include "tests/game/scripted_player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/gates/zona_one.h"
#include "game/units/agent_mm.h"
#include "game/units/table_arm.h"

namespace Tests {

using namespace Battle;  // NOLINT(google-build-using-namespace)
using Engine::Vec2;
using Engine::Vec3;

namespace {

/// Units between the route points drawn, a frame each.
constexpr float kPointStep = 2;
/// What a vehicle's middle keeps off anything it must not touch: its half-width and
/// half-length.
constexpr float kClearX = 2.5f;
constexpr float kClearZ = 3.5f;
/// The largest thing that a route goes around; larger ones are the ground and the field's edge.
constexpr float kLargestObstacle = 40;
/// How far the field reaches from its middle, with room for a vehicle.
constexpr float kFieldX = 24;
constexpr float kFieldZ = 46;
/// Seconds between looks for idle vehicles, and without any damage before all close in.
constexpr float kLookEvery = 0.5f;
constexpr float kStallTime = 6;
/// The line past the gates where the force gathers before it attacks, and the longest wait there.
constexpr float kRallyZ = -2;
constexpr float kRallyTime = 16;
/// A moving vehicle that gets no farther than this in that many seconds is stuck.
constexpr float kStuckDistance = 0.5f;
constexpr float kStuckTime = 1.5f;

/// The type each type beats.
TypeArm PreyOf(TypeArm type) {
  switch (type) {
    case TypeArm::Art:
      return TypeArm::Tank;
    case TypeArm::Tank:
      return TypeArm::Car;
    case TypeArm::Car:
      return TypeArm::Art;
    default:
      return TypeArm::Truck;
  }
}

float Flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

Vec3 Clamped(Vec3 p) {
  return {std::clamp(p.x, -kFieldX, kFieldX), 0, std::clamp(p.z, -kFieldZ, kFieldZ)};
}

/// Whether the ground segment passes over the box. Its ends may lie inside: a vehicle standing
/// beside a wall may leave it.
bool Crosses(Vec3 a, Vec3 b, const ScriptedPlayer::Box& box) {
  const int samples = std::max(8, static_cast<int>(Flat(a, b) / 0.5f));
  for (int i = 1; i < samples; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(samples);
    const Vec3 p = a + (b - a) * t;
    if (std::abs(p.x - box.centre.x) < box.half.x && std::abs(p.z - box.centre.z) < box.half.y)
      return true;
  }
  return false;
}

/// The gates on the field that have not acted yet.
std::vector<Engine::Handle<ZonaOne>> OpenGates(const Engine::World& world) {
  std::vector<Engine::Handle<ZonaOne>> gates;
  for (const Engine::Handle<ZonaOne>& gate : world.FindAll<ZonaOne>())
    if (gate && gate->IsWork()) gates.push_back(gate);
  return gates;
}

/// Copies and full health help every vehicle; a change helps one whose new type beats more of the
/// enemies left than its own does. A repair does nothing for a whole vehicle.
bool Helps(const ZonaOne& gate, const Agent& vehicle,
           const std::vector<Engine::Handle<Agent>>& foes) {
  if (dynamic_cast<const ZonaOne_X*>(&gate) || dynamic_cast<const ZonaOne_UP*>(&gate)) return true;
  if (const auto* change = dynamic_cast<const ZonaOne_Change*>(&gate)) {
    if (change->toTypeArm == vehicle.typeArm) return false;
    auto beaten = [&](TypeArm type) {
      return std::count_if(foes.begin(), foes.end(), [&](const Engine::Handle<Agent>& foe) {
        return foe && foe->typeArm == PreyOf(type);
      });
    };
    return beaten(change->toTypeArm) > beaten(vehicle.typeArm);
  }
  return false;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(Engine::World& world, std::function<void()> step)
    : world_(world), step_(std::move(step)) {}

StateGame ScriptedPlayer::State() const { return world_.Find<GameManager>()->stateGame; }

Vec2 ScriptedPlayer::PixelOf(Vec3 ground) const {
  const Vec3 screen = Engine::Camera::Main(world_)->WorldToScreenPoint(ground);
  return {screen.x, screen.y};
}

const Agent* ScriptedPlayer::Quarry() const {
  const AgentMM& registry = *world_.Find<AgentMM>();
  const Agent* quarry = nullptr;
  // The enemy nearest the force as a whole, so that all close in on one at a time.
  Vec3 centre = Engine::kZero;
  int count = 0;
  for (const Engine::Handle<Agent>& own : registry.ListAgentPL)
    if (own && own->isAlive) centre = centre + own->Get_posCenter_Bottom(), ++count;
  if (count > 0) centre = centre * (1.0f / static_cast<float>(count));
  float best = std::numeric_limits<float>::max();
  for (const Engine::Handle<Agent>& foe : registry.ListAgentEnemy) {
    if (!foe || !foe->isAlive) continue;
    const float d = Flat(centre, foe->Get_posCenter_Bottom());
    if (d < best) best = d, quarry = foe.Get();
  }
  return quarry;
}

const ZonaOne* ScriptedPlayer::GateFor(const Agent& vehicle) {
  const std::vector<Engine::Handle<Agent>>& foes = world_.Find<AgentMM>()->ListAgentEnemy;
  const Vec3 from = vehicle.Get_posCenter_Bottom();
  const ZonaOne* wanted = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const Engine::Handle<ZonaOne>& gate : OpenGates(world_)) {
    if (std::find(claimed_.begin(), claimed_.end(), gate.Get()) != claimed_.end()) continue;
    if (!Helps(*gate, vehicle, foes)) continue;
    const Vec3 at = gate->GetObject().Position();
    if (at.z < from.z + 4) continue;
    const float d = Flat(from, at);
    if (d < best) best = d, wanted = gate.Get();
  }
  if (wanted) claimed_.push_back(wanted);
  return wanted;
}

std::vector<Vec3> ScriptedPlayer::RouteFor(const Agent& vehicle, bool useGates) {
  const Vec3 from = vehicle.Get_posCenter_Bottom();
  const ZonaOne* wanted = useGates ? GateFor(vehicle) : nullptr;
  std::vector<Vec3> corners{from};
  if (wanted) {
    const Vec3 at = wanted->GetObject().Position();
    // Straight through the middle; the gate stops the vehicle, and it is sent on from there.
    corners.push_back(Clamped({at.x, 0, at.z - 5}));
    corners.push_back(Clamped({at.x, 0, at.z + 2}));
  } else if (rallying_) {
    if (from.z >= kRallyZ - 3) return {};
    corners.push_back(Clamped({from.x, 0, kRallyZ}));
  } else {
    const Agent* quarry = Quarry();
    if (!quarry) return {};
    // Stand off at most of the range: close enough to fire, not so close as to meet the rest.
    const Vec3 target = quarry->Get_posCenter_Bottom();
    const float reach =
        vehicle.tableArm().MaxDisAttak * (vehicle.typeArm == TypeArm::Car ? 0.5f : 0.8f);
    const float d = Flat(from, target);
    if (d <= reach && CanHit(vehicle, *quarry)) return {};
    Vec3 stand = Clamped(target + (from - target) * (std::min(reach, d) / d));
    // Behind cover the shots stop: then in to half the range, around it.
    if (!CanHit(vehicle, *quarry, stand))
      stand = Clamped(target + (from - target) * (reach / 2 / d));
    corners.push_back(stand);
  }
  return Path(std::move(corners), wanted);
}

std::vector<Vec3> ScriptedPlayer::Path(std::vector<Vec3> corners, const ZonaOne* wanted) const {
  // Around every obstacle and every other open gate, on the side that costs less.
  const std::vector<Box> boxes = Obstacles(wanted);
  for (int pass = 0; pass < 10; ++pass) {
    bool changed = false;
    for (std::size_t i = 0; i + 1 < corners.size() && !changed; ++i)
      for (const Box& box : boxes) {
        const Vec3 a = corners[i];
        const Vec3 b = corners[i + 1];
        if (!Crosses(a, b, box)) continue;
        std::vector<Vec3> around;
        if (std::abs(b.z - a.z) >= std::abs(b.x - a.x)) {
          float side = b.x + a.x < 2 * box.centre.x ? -1.0f : 1.0f;
          if (std::abs(box.centre.x + side * (box.half.x + 1)) > kFieldX) side = -side;
          const float x = box.centre.x + side * (box.half.x + 1);
          const float dz = b.z >= a.z ? 1.0f : -1.0f;
          around = {{x, 0, box.centre.z - dz * (box.half.y + 1)},
                    {x, 0, box.centre.z + dz * (box.half.y + 1)}};
        } else {
          float side = b.z + a.z < 2 * box.centre.z ? -1.0f : 1.0f;
          if (std::abs(box.centre.z + side * (box.half.y + 1)) > kFieldZ) side = -side;
          const float z = box.centre.z + side * (box.half.y + 1);
          const float dx = b.x >= a.x ? 1.0f : -1.0f;
          around = {{box.centre.x - dx * (box.half.x + 1), 0, z},
                    {box.centre.x + dx * (box.half.x + 1), 0, z}};
        }
        corners.insert(corners.begin() + static_cast<std::ptrdiff_t>(i) + 1, around.begin(),
                       around.end());
        changed = true;
        break;
      }
    if (!changed) break;
  }

  // Evenly spaced points along the corners.
  std::vector<Vec3> route;
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
    const float length = Flat(corners[i], corners[i + 1]);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kPointStep)));
    for (int s = 1; s <= steps; ++s)
      route.push_back(corners[i] + (corners[i + 1] - corners[i]) * (static_cast<float>(s) / steps));
  }
  return route;
}

bool ScriptedPlayer::CanHit(const Agent& vehicle, const Agent& foe) const {
  return CanHit(vehicle, foe, vehicle.Get_posCenter_Bottom());
}

bool ScriptedPlayer::CanHit(const Agent& vehicle, const Agent& foe, Vec3 from) const {
  if (vehicle.typeArm == TypeArm::Art) return true;  // Its shells arc over cover.
  const Vec3 to = foe.Get_posCenter_Bottom();
  for (const Engine::Handle<Engine::Collider>& collider : world_.FindAll<Engine::Collider>()) {
    if (!collider || collider->IsTrigger() || collider->AttachedRigidbody() != nullptr) continue;
    const Engine::Bounds b = collider->WorldBounds();
    const Vec3 size = b.Size();
    if (size.x > kLargestObstacle || size.z > kLargestObstacle || b.min.y > 3) continue;
    const Vec3 centre = b.Center();
    if (Crosses(from, to, {{centre.x, 0, centre.z}, {size.x / 2, size.z / 2}})) return false;
  }
  return true;
}

std::vector<ScriptedPlayer::Box> ScriptedPlayer::Obstacles(const ZonaOne* wanted) const {
  std::vector<Box> boxes;
  for (const Engine::Handle<Engine::Collider>& collider : world_.FindAll<Engine::Collider>()) {
    if (!collider || collider->AttachedRigidbody() != nullptr) continue;
    const ZonaOne* gate = collider->GetObject().GetInParents<ZonaOne>();
    if (collider->IsTrigger() && (gate == nullptr || gate == wanted || !gate->IsWork())) continue;
    const Engine::Bounds b = collider->WorldBounds();
    const Vec3 size = b.Size();
    if (size.x > kLargestObstacle || size.z > kLargestObstacle || b.min.y > 3) continue;
    if (size.x <= 0 && size.z <= 0) continue;
    const Vec3 centre = b.Center();
    boxes.push_back({{centre.x, 0, centre.z}, {size.x / 2 + kClearX, size.z / 2 + kClearZ}});
  }
  return boxes;
}

void ScriptedPlayer::Draw(const Agent& vehicle, const std::vector<Vec3>& route) {
  Engine::Input& input = world_.Get<Engine::Input>();
  const Vec3 from = vehicle.Get_posCenter_Bottom();
  std::vector<Point> stroke{{Now(), from.x, from.z}};
  input.PointerDown(Engine::Pointer::Mouse(), PixelOf(from));
  step_();
  for (const Vec3& point : route) {
    // A point on the line through the two before it says nothing that they do not.
    if (stroke.size() >= 2) {
      const Point& a = stroke[stroke.size() - 2];
      const Point& b = stroke.back();
      const float cross = (b.x - a.x) * (point.z - b.z) - (b.z - a.z) * (point.x - b.x);
      const float along = (b.x - a.x) * (point.x - b.x) + (b.z - a.z) * (point.z - b.z);
      if (std::abs(cross) < 1e-3f && along > 0) stroke.pop_back();
    }
    stroke.push_back({Now(), point.x, point.z});
    input.PointerMove(Engine::Pointer::Mouse(), PixelOf(point));
    step_();
  }
  input.PointerUp(Engine::Pointer::Mouse(), PixelOf(route.empty() ? from : route.back()));
  step_();
  strokes_.push_back(std::move(stroke));
}

void ScriptedPlayer::Begin() {
  rallying_ = true;
  rallyEnds_ = Now() + kRallyTime;
  std::vector<Engine::Handle<Agent>> vehicles = world_.Find<AgentMM>()->ListAgentPL;
  for (const Engine::Handle<Agent>& vehicle : vehicles) {
    if (!vehicle || !vehicle->isAlive) continue;
    const std::vector<Vec3> route = RouteFor(*vehicle, true);
    if (!route.empty()) Draw(*vehicle, route);
  }
  if (State() == StateGame::BeginSkrin) {
    // Nothing to send: a tap on open ground still starts the level.
    Engine::Input& input = world_.Get<Engine::Input>();
    strokes_.push_back({{Now(), 0, 0}});
    input.PointerDown(Engine::Pointer::Mouse(), PixelOf(Engine::kZero));
    step_();
    input.PointerUp(Engine::Pointer::Mouse(), PixelOf(Engine::kZero));
    step_();
  }
}

void ScriptedPlayer::SendIdle() {
  const AgentMM& registry = *world_.Find<AgentMM>();
  const std::vector<Engine::Handle<Agent>> vehicles = registry.ListAgentPL;
  if (rallying_) {
    // The force sets off together once every vehicle stands at the rally line.
    bool gathered = true;
    for (const Engine::Handle<Agent>& vehicle : vehicles)
      if (vehicle && vehicle->isAlive &&
          (vehicle->statusAgenta != StatusAgenta::stand ||
           vehicle->Get_posCenter_Bottom().z < kRallyZ - 3))
        gathered = false;
    if (gathered || Now() > rallyEnds_) rallying_ = false;
  }
  for (const Engine::Handle<Agent>& vehicle : vehicles) {
    if (State() != StateGame::Game) return;
    if (!vehicle || !vehicle->isAlive) continue;
    // A vehicle that has hardly moved for a while is pressing on something: it is sent anew.
    Seen& seen = seen_[vehicle.Get()];
    const Vec3 at = vehicle->Get_posCenter_Bottom();
    bool stuck = false;
    if (Flat(at, seen.at) > kStuckDistance || seen.since == 0) {
      seen = {at, Now()};
    } else if (Now() - seen.since > kStuckTime) {
      stuck = vehicle->statusAgenta == StatusAgenta::move;
      seen = {at, Now()};
    }
    if (vehicle->statusAgenta != StatusAgenta::stand && !stuck) continue;
    Engine::Handle<Agent> found;
    const float range = vehicle->tableArm().MaxDisAttak;
    if (!stuck &&
        registry.Get_AGENTClose_bool(vehicle->Get_posCenter_midle(), found, false, range * range) &&
        CanHit(*vehicle, *found))
      continue;
    const std::vector<Vec3> route = RouteFor(*vehicle, true);
    if (!route.empty()) Draw(*vehicle, route);
  }
}

double ScriptedPlayer::Now() const { return world_.GetTime().Now(Engine::Clock::Unscaled); }

StateGame ScriptedPlayer::Play(float seconds) {
  Begin();
  const double until = Now() + seconds;
  double lookedAt = Now();
  double damagedAt = Now();
  float lastHealth = -1;
  while (Now() < until && State() == StateGame::Game) {
    step_();
    float health = 0;
    for (const Engine::Handle<Agent>& foe : world_.Find<AgentMM>()->ListAgentEnemy)
      if (foe) health += foe->health;
    // Gathering is no stall: the wait for damage begins with the attack.
    if (health != lastHealth || rallying_) lastHealth = health, damagedAt = Now();
    const float sinceLook = static_cast<float>(Now() - lookedAt);
    const float sinceDamage = static_cast<float>(Now() - damagedAt);
    if (sinceLook >= kLookEvery) {
      lookedAt = Now();
      SendIdle();
    }
    if (sinceDamage >= kStallTime) {
      // Stuck behind something: everyone drives in close to the nearest enemy.
      damagedAt = Now();
      for (const Engine::Handle<Agent>& vehicle :
           std::vector(world_.Find<AgentMM>()->ListAgentPL)) {
        if (!vehicle || !vehicle->isAlive || State() != StateGame::Game) continue;
        Engine::Handle<Agent> foe;
        world_.Find<AgentMM>()->Get_AGENTClose(vehicle->Get_posCenter_Bottom(), foe, false,
                                               std::numeric_limits<float>::max());
        if (!foe) continue;
        // Within half the range, whatever is in the way of the shots from farther off.
        const Vec3 from = vehicle->Get_posCenter_Bottom();
        const Vec3 target = foe->Get_posCenter_Bottom();
        const float reach = vehicle->tableArm().MaxDisAttak * 0.5f;
        const float d = Flat(from, target);
        if (d > reach)
          Draw(*vehicle, Path({from, Clamped(target + (from - target) * (reach / d))}, nullptr));
      }
    }
  }
  return State();
}

}  // namespace Tests
