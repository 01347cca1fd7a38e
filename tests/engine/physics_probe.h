#pragma once

// A component that notes what the physics tells it, and a fixture whose scenes may use it.

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/colliders.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "tests/support/world_test.h"

namespace Tests {

using namespace Engine;  // NOLINT(google-build-using-namespace)

/// Notes "Enter Name", "Exit Name" and "Hit Name" for the other side's collider object, and runs a
/// test's hook on each.
class ContactProbe final : public Component {
 public:
  void HandleTriggerEnter(Collider& other) override { Note("Enter", other.GetObject()); }
  void HandleTriggerExit(Collider& other) override { Note("Exit", other.GetObject()); }
  void HandleCollisionEnter(const Collision& collision) override {
    collisions.push_back(collision);
    Note("Hit", collision.collider->GetObject());
  }

  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
  std::vector<Collision> collisions;
  std::function<void(ContactProbe&)> hook;

 private:
  void Note(std::string_view what, const Object& other) {
    lines.push_back(fmt::format("{} {}", what, other.Name()));
    if (hook) hook(*this);
  }
};

class PhysicsTest : public WorldTest {
 protected:
  PhysicsTest() { options.components.Add<ContactProbe>(); }

  Physics& GetPhysics() { return GetWorld().Get<Physics>(); }

  /// A ground box 40 wide whose top is at height 0, and whatever else the objects list holds.
  void LoadOnGround(const std::string& objects) {
    LoadObjects(R"([{"name": "Ground", "position": [0, -0.5, 0],
                     "components": {"BoxCollider": {"size": [40, 1, 40]}}})" +
                (objects.empty() ? std::string() : ", " + objects) + "]");
  }
};

/// True if no coordinate is NaN or infinite.
inline bool IsFinite(const Vec3& vector) {
  return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

}  // namespace Tests
