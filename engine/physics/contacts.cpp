#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_reports.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Engine::PhysicsDetail {
namespace {

/// A point this far apart or more does not yet count as touching.
constexpr float kTouching = 0;

LayerMask Bit(int layer) { return LayerMask{1} << layer; }

Pair MakePair(std::uint64_t a, std::uint64_t b) { return a < b ? Pair{a, b} : Pair{b, a}; }

/// The collider whose shape a wrapper, or the compound or mesh around it, stands for.
const Part* PartOf(const btCollisionObjectWrapper* wrapper) {
  for (; wrapper != nullptr; wrapper = wrapper->m_parent) {
    if (void* part = wrapper->getCollisionShape()->getUserPointer()) {
      return static_cast<const Part*>(part);
    }
  }
  return nullptr;
}

/// The collider of `object` at a contact point's child index.
Part* PartAt(const btCollisionObject& object, int index) {
  if (object.getUserIndex() != static_cast<int>(Role::Body)) {
    return static_cast<Part*>(object.getUserPointer());
  }
  const auto& body = *static_cast<const Body*>(object.getUserPointer());
  if (index >= 0 && index < body.compound->getNumChildShapes()) {
    return static_cast<Part*>(body.compound->getChildShape(index)->getUserPointer());
  }
  return body.parts.empty() ? nullptr : body.parts.front();
}

/// The body whose serial stands for the object in pairs of touching things, or null.
const Body* BodyOf(const btCollisionObject& object) {
  return object.getUserIndex() == static_cast<int>(Role::Body)
             ? static_cast<const Body*>(object.getUserPointer())
             : nullptr;
}

std::uint64_t SerialOf(const btCollisionObject& object) {
  const Body* body = BodyOf(object);
  // Every object the world adds carries its body or its part.
  // NOLINTNEXTLINE(clang-analyzer-core.NullDereference)
  return body != nullptr ? body->serial : static_cast<const Part*>(object.getUserPointer())->serial;
}

bool IsDynamic(const Body* body) { return body != nullptr && !body->isKinematic; }

/// The body that a part moves with, solid or trigger.
const Body* Carrier(const Part& part) { return part.body != nullptr ? part.body : part.followed; }

bool LayersMeet(const World& world, const Part& a, const Part& b) {
  return (world.GetLayers().CollidesWith(a.Layer()) & Bit(b.Layer())) != 0 &&
         (world.GetLayers().CollidesWith(b.Layer()) & Bit(a.Layer())) != 0;
}

/// Everything that one trigger overlaps.
class TriggerTest final : public btCollisionWorld::ContactResultCallback {
 public:
  TriggerTest(const World& world, const Part& trigger, std::vector<Pair>& pairs)
      : world_(world), trigger_(trigger), pairs_(pairs) {
    m_collisionFilterGroup = static_cast<int>(Bit(trigger.Layer()));
    m_collisionFilterMask = static_cast<int>(world.GetLayers().CollidesWith(trigger.Layer()));
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (point.getDistance() > kTouching) return 0;
    const bool isFirst = a->getCollisionObject() == trigger_.own.get();
    const Part* other = PartOf(isFirst ? b : a);
    if (other == nullptr || other == &trigger_ || !LayersMeet(world_, trigger_, *other)) return 0;
    const Body* mine = Carrier(trigger_);
    const Body* theirs = Carrier(*other);
    // A body's own triggers overlap its colliders all the time; and two fixed things never meet.
    if (mine != nullptr && mine == theirs) return 0;
    if (mine == nullptr && theirs == nullptr) return 0;
    pairs_.push_back(MakePair(trigger_.serial, other->serial));
    return 0;
  }

 private:
  const World& world_;
  const Part& trigger_;
  std::vector<Pair>& pairs_;
};

void SortUnique(std::vector<Pair>& pairs) {
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
}

bool Contains(const std::vector<Pair>& sorted, const Pair& pair) {
  return std::binary_search(sorted.begin(), sorted.end(), pair);
}

Side SideOf(const Part& part) {
  const Body* body = Carrier(part);
  return {part.collider, body != nullptr ? body->rigidbody : nullptr};
}

/// The components on the collider's object and on its body's object, if that is another.
void CollectListeners(const Side& side, std::vector<Handle<Component>>& listeners) {
  listeners.clear();
  const auto listen = [&](const Object& object) {
    for (const auto& component : object.Components()) listeners.emplace_back(component.get());
  };
  const Object& own = side.collider->GetObject();
  listen(own);
  if (side.rigidbody && &side.rigidbody->GetObject() != &own) listen(side.rigidbody->GetObject());
}

/// Tells the components of one side, through a list that the calls leave alone: they run only
/// once the whole step has been worked out.
template <class Call>
void Tell(World& world, const Side& side, std::vector<Handle<Component>>& listeners, Call&& call) {
  CollectListeners(side, listeners);
  for (const Handle<Component>& listener : listeners) {
    Component* component = listener.Get();
    if (component == nullptr || !component->HasJoined()) continue;
    world.Guard(*component, [&] { call(*component); });
  }
}

void Mirror(const Collision& collision, const Side& from, Collision& mirrored) {
  mirrored.collider = from.collider;
  mirrored.rigidbody = from.rigidbody;
  mirrored.relativeVelocity = -collision.relativeVelocity;
  mirrored.contacts.clear();
  for (const ContactPoint& contact : collision.contacts) {
    mirrored.contacts.push_back({contact.point, -contact.normal, contact.separation,
                                 contact.otherCollider, contact.thisCollider});
  }
}

/// The event of a pair that began to touch in this step, taken from those kept if it is new.
CollisionEvent& BeginningOf(ContactReports& reports, const Pair& pair, bool& isNew) {
  // A pair's points come from one manifold, or from a few in a row for compounds.
  for (std::size_t i = reports.collisionCount; i-- > 0;) {
    if (reports.collisions[i].pair == pair) {
      isNew = false;
      return reports.collisions[i];
    }
  }
  isNew = true;
  if (reports.collisionCount == reports.collisions.size()) reports.collisions.emplace_back();
  CollisionEvent& event = reports.collisions[reports.collisionCount++];
  event.pair = pair;
  event.collision.contacts.clear();
  return event;
}

}  // namespace

bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                      const btCollisionObjectWrapper* b, int, int) {
  const PhysicMaterial surface;
  const Part* partA = PartOf(a);
  const Part* partB = PartOf(b);
  const PhysicMaterial* materialA = partA != nullptr ? partA->collider->Material().get() : nullptr;
  const PhysicMaterial* materialB = partB != nullptr ? partB->collider->Material().get() : nullptr;
  const PhysicMaterial& first = materialA != nullptr ? *materialA : surface;
  const PhysicMaterial& second = materialB != nullptr ? *materialB : surface;
  point.m_combinedFriction =
      CombineValues(first.friction, first.frictionCombine, second.friction, second.frictionCombine);
  point.m_combinedRestitution =
      CombineValues(first.bounciness, first.bounceCombine, second.bounciness, second.bounceCombine);
  return true;
}

void Simulation::Report() {
  // Parts join with ever larger serials, so the list is in the order of its serials.
  const auto bySerial = [&](std::uint64_t serial) -> const Part* {
    const auto found = std::lower_bound(parts.begin(), parts.end(), serial,
                                        [](const std::unique_ptr<Part>& part, std::uint64_t value) {
                                          return part->serial < value;
                                        });
    return found != parts.end() && (*found)->serial == serial ? found->get() : nullptr;
  };

  // Triggers: each looks for itself, which also finds sleeping and kinematic bodies.
  ContactReports& r = *reports;
  if (areTriggerPartsStale) {
    areTriggerPartsStale = false;
    triggerParts.clear();
    for (const auto& part : parts) {
      if (part->own && part->own->getUserIndex() == static_cast<int>(Role::Trigger))
        triggerParts.push_back(part.get());
    }
  }
  std::vector<Pair>& overlapping = r.overlapping;
  overlapping.clear();
  for (Part* part : triggerParts) {
    TriggerTest test(world, *part, overlapping);
    dynamics->contactTest(part->own.get(), test);
  }
  SortUnique(overlapping);
  std::vector<TriggerEvent>& triggerEvents = r.triggerEvents;
  triggerEvents.clear();
  for (const Pair& pair : r.triggerPairs) {
    if (Contains(overlapping, pair)) continue;
    const Part* a = bySerial(pair.first);
    const Part* b = bySerial(pair.second);
    if (a == nullptr || b == nullptr) continue;
    triggerEvents.push_back({SideOf(*a), SideOf(*b), false});
  }
  for (const Pair& pair : overlapping) {
    if (Contains(r.triggerPairs, pair)) continue;
    triggerEvents.push_back({SideOf(*bySerial(pair.first)), SideOf(*bySerial(pair.second)), true});
  }
  r.triggerPairs.swap(overlapping);

  // Solid contacts: a pair begins when a point first reaches the surface, and lasts while the
  // pair has points at all.
  r.collisionCount = 0;
  std::vector<Pair>& touching = r.touching;
  touching.clear();
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(i);
    if (manifold.getNumContacts() == 0) continue;
    const btCollisionObject& objectA = *manifold.getBody0();
    const btCollisionObject& objectB = *manifold.getBody1();
    if (!IsDynamic(BodyOf(objectA)) && !IsDynamic(BodyOf(objectB))) continue;
    // Side a is the one of the smaller serial, so that the order does not depend on Bullet's.
    const bool isSwapped = SerialOf(objectA) > SerialOf(objectB);
    const Pair pair = MakePair(SerialOf(objectA), SerialOf(objectB));
    if (Contains(r.touchingPairs, pair)) {
      touching.push_back(pair);
      continue;
    }
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      if (point.getDistance() > kTouching) continue;
      const Part* partA = PartAt(objectA, point.m_index0);
      const Part* partB = PartAt(objectB, point.m_index1);
      if (partA == nullptr || partB == nullptr) continue;
      touching.push_back(pair);
      const Part& near = isSwapped ? *partB : *partA;
      const Part& far = isSwapped ? *partA : *partB;
      // Bullet's normal points from B to A.
      const Vec3 normal = FromBullet(point.m_normalWorldOnB) * (isSwapped ? -1.0f : 1.0f);
      const Vec3 where =
          FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * btScalar(0.5));
      bool isNew = false;
      CollisionEvent& event = BeginningOf(r, pair, isNew);
      if (isNew) {
        event.a = SideOf(near);
        event.b = SideOf(far);
        event.collision.collider = far.collider;
        event.collision.rigidbody = event.b.rigidbody;
        const Body* nearBody = Carrier(near);
        const Body* farBody = Carrier(far);
        event.collision.relativeVelocity =
            (farBody != nullptr ? farBody->velocityBeforeStep : kZero) -
            (nearBody != nullptr ? nearBody->velocityBeforeStep : kZero);
      }
      event.collision.contacts.push_back(
          {where, normal, point.getDistance(), near.collider, far.collider});
    }
  }
  SortUnique(touching);
  r.touchingPairs.swap(touching);
  // Told in the order of their pairs, whatever order Bullet keeps its manifolds in.
  std::sort(r.collisions.begin(),
            r.collisions.begin() + static_cast<std::ptrdiff_t>(r.collisionCount),
            [](const CollisionEvent& a, const CollisionEvent& b) { return a.pair < b.pair; });

  // Nothing has been said yet, so a listener may now change anything.
  for (const TriggerEvent& event : triggerEvents) {
    for (const auto& [hearer, other] : {std::pair{event.a, event.b}, std::pair{event.b, event.a}}) {
      if (!hearer.collider || !other.collider) continue;
      // Named copies: lambdas cannot capture a structured binding in every compiler we build with.
      const auto& otherSide = other;
      Tell(world, hearer, r.listeners, [&](Component& component) {
        if (!otherSide.collider) return;
        if (event.isEnter) {
          component.HandleTriggerEnter(*otherSide.collider);
        } else {
          component.HandleTriggerExit(*otherSide.collider);
        }
      });
    }
  }
  for (std::size_t i = 0; i < r.collisionCount; ++i) {
    const CollisionEvent& event = r.collisions[i];
    Mirror(event.collision, event.a, r.mirrored);
    for (const auto& [hearer, collision] :
         {std::pair{&event.a, &event.collision},
          std::pair{&event.b, static_cast<const Collision*>(&r.mirrored)}}) {
      if (!hearer->collider || !collision->collider) continue;
      const Collision* heard = collision;
      Tell(world, *hearer, r.listeners,
           [&](Component& component) { component.HandleCollisionEnter(*heard); });
    }
  }
}

}  // namespace Engine::PhysicsDetail
