/*
 * The tests check how an object's place, turn and size follow from its own local values and those
 * of its ancestors. They cover the Euler conventions, moves of an ancestor after poses have been
 * read, watches that count changes, reparenting, and a parent whose scale is zero. Most results
 * are compared by distance within a small tolerance, because rotations go through floating-point
 * sines and quaternions. The fixture's `Base` is moved, turned and scaled at once, so a step left
 * out or taken in the wrong order shows in the numbers.
 */
#include <functional>
#include <memory>

#include "tests/engine/probe.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

constexpr float kNear = 1e-4f;

void ExpectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(glm::distance(actual, expected), 0, kNear)
      << actual.x << ", " << actual.y << ", " << actual.z;
}

// Checks the direction an angle triple gives, then reads the angles back. In the last case the
// forward axis is (sin 45 cos 30, -sin 30, cos 45 cos 30), about (0.612, -0.5, 0.612), and the
// roll of 10 has no part in it.
TEST(Space, EulerAnglesTurnAboutZThenXThenYAndReadBackInACircle) {
  struct Case {
    Vec3 euler;
    Vec3 forward;
  };
  const Case cases[] = {
      {{0, 90, 0}, {1, 0, 0}},    // A positive yaw turns to the right.
      {{0, -90, 0}, {-1, 0, 0}},  // ... and reads back as 270.
      {{90, 0, 0}, {0, -1, 0}},   // A positive pitch looks down.
      {{0, 0, 90}, {0, 0, 1}},    // Roll leaves the forward axis.
      {{30, 45, 10},
       Vec3(std::sin(glm::radians(45.0f)) * std::cos(glm::radians(30.0f)),
            -std::sin(glm::radians(30.0f)),
            std::cos(glm::radians(45.0f)) * std::cos(glm::radians(30.0f)))},
  };
  for (const Case& c : cases) {
    const Quat rotation = FromEuler(c.euler);
    ExpectNear(rotation * kForward, c.forward);
    const Vec3 back = ToEuler(rotation);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(back[axis], 0);
      EXPECT_LT(back[axis], 360);
    }
    // Compares the rotations, not the angles: one rotation can be written as several triples, as
    // -90 and 270 show, and more so when the pitch is 90.
    EXPECT_NEAR(AngleBetween(FromEuler(back), rotation), 0, 1e-2);
  }
  // The forward axis cannot show a roll, so its direction is checked on the right axis.
  ExpectNear(FromEuler({0, 0, 90}) * kRight, kUp);
  EXPECT_NEAR(ToEuler(FromEuler({0, -90, 0})).y, 270, kNear);
}

class Transforms : public EngineTest {
 protected:
  void SetUp() override {
    LoadObjects(R"([{"name": "Base", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                     "children": [{"name": "Arm", "position": [0, 0, 1]}]},
                    {"name": "Free", "position": [1, 2, 3]}])");
  }
};

TEST_F(Transforms, ChildrenComposeWithTheirParents) {
  Object& arm = Named("Base/Arm");
  ExpectNear(arm.Position(), {12, 0, 0});  // One unit forward, turned right and doubled.
  ExpectNear(arm.Forward(), kRight);
  ExpectNear(arm.Scale(), Vec3(2));
  // Setting a world position solves for the local one: (0, 4, 0) from the base, unchanged by its
  // turn about the vertical, halved by its scale of 2 to (0, 2, 0).
  arm.SetPosition({10, 4, 0});
  ExpectNear(arm.LocalPosition(), {0, 2, 0});
  // The arm keeps its local (0, 2, 0), so with the base at the origin it lands at twice that.
  Named("Base").SetLocalPosition({0, 0, 0});
  ExpectNear(arm.Position(), {0, 4, 0});
}

// A read in between may leave a computed pose behind, and a later move above it must not let that
// old value be returned. The cases vary which levels were read, so some objects are up to date
// while others are not when the next move comes.
TEST_F(Transforms, AMovedAncestorMovesWhatIsBelowItWhateverWasReadBefore) {
  // Each case reads some of the tree (0 the root, 1 its child, 2 the grandchild) between moves.
  const std::vector<std::vector<int>> cases = {{}, {2}, {1}, {0}, {1, 2}, {2, 1}, {0, 1, 2}};
  for (const std::vector<int>& reads : cases) {
    SCOPED_TRACE(testing::PrintToString(reads));
    LoadObjects(R"([{"name": "Root", "children": [{"name": "Arm", "position": [1, 0, 0],
                     "children": [{"name": "Hand", "position": [0, 1, 0]}]}]}])");
    Object* const tree[] = {&Named("Root"), &Named("Root/Arm"), &Named("Root/Arm/Hand")};
    const auto read = [&] {
      // Called for the reading itself; the value is not used.
      for (const int i : reads) tree[i]->Position();
    };
    read();
    tree[0]->SetLocalPosition({10, 0, 0});
    read();
    tree[0]->SetLocalPosition({20, 0, 0});
    read();
    tree[1]->SetLocalPosition({2, 0, 0});
    read();
    tree[0]->SetLocalPosition({30, 0, 0});
    // 30 from the root plus 2 from the arm, and 1 up from the hand. The grandchild is asked first,
    // before its parent has been read again.
    ExpectNear(tree[2]->Position(), {32, 1, 0});
    ExpectNear(tree[1]->Position(), {32, 0, 0});
    tree[0]->SetLocalPosition({40, 0, 0});
    ExpectNear(tree[2]->Position(), {42, 1, 0});
  }
}

// A watch tells whoever read a pose that it may have moved since: after a read, any change above
// or at the object counts, and nothing else does.
TEST_F(Transforms, AWatchCountsTheMovesOfAWatchedPoseFromAnyCause) {
  LoadObjects(R"([{"name": "Root", "children": [{"name": "Arm", "position": [1, 0, 0],
                   "children": [{"name": "Hand", "position": [0, 1, 0]}]}]},
                  {"name": "Other"}])");
  Object& arm = Named("Root/Arm");
  Object& hand = Named("Root/Arm/Hand");
  auto watch = std::make_shared<PoseWatch>();
  hand.WatchPose(watch);
  // The moves build on one another and must stay in this order: the last one moves the parent that
  // the one before it set.
  const std::vector<std::pair<const char*, std::function<void()>>> moves = {
      {"the root moved",
       [&] {
         Named("Root").SetPosition({5, 0, 0});
       }},
      {"the parent turned",
       [&] {
         arm.SetLocalEuler({0, 90, 0});
       }},
      {"itself scaled", [&] { hand.SetLocalScale(Vec3(2)); }},
      {"the parent moved to another", [&] { arm.SetParent(&Named("Other")); }},
      {"the new grandparent moved",
       [&] {
         Named("Other").SetPosition({0, 3, 0});
       }},
  };
  for (const auto& [what, move] : moves) {
    // Reading the pose makes the next change count again. Without it the move below would add
    // nothing, as the second call of `move` shows.
    hand.Position();
    const std::uint64_t before = watch->Changes();
    move();
    EXPECT_EQ(watch->Changes(), before + 1) << what;
    move();
    EXPECT_EQ(watch->Changes(), before + 1) << what << ", again before anyone read it";
  }
  hand.Position();
  const std::uint64_t still = watch->Changes();
  Named("Root").SetPosition({9, 9, 9});  // No longer above it.
  Object& copy = GetWorld().Instantiate(Named("Other"));
  // The copy's hand is read before the copy moves, so that a watch carried over by copying would
  // have something to count.
  copy.Find("Arm/Hand")->Position();
  copy.SetPosition({7, 0, 0});
  EXPECT_EQ(watch->Changes(), still) << "a copy is not watched";
  // The hand was read above and has not moved since, so the move below would have counted had the
  // watch stayed on.
  hand.WatchPose(nullptr);
  Named("Other").SetPosition({0, 0, 0});
  EXPECT_EQ(watch->Changes(), still) << "no longer watched";
}

// `WorldPose` keeps place, facing and size; `WorldPlace` keeps place and facing but takes on the
// parent's scale of 2. `LocalPose` reuses the old numbers as local ones: (1, 2, 3) doubled is (2,
// 4, 6), turned right by 90 degrees (6, 4, -2), and from the base at x = 10 it becomes (16, 4,
// -2).
TEST_F(Transforms, ReparentingKeepsWhatItIsAskedTo) {
  struct Case {
    Keep keep;
    Vec3 position;
    Vec3 scale;
  };
  for (const Case& c :
       {Case{Keep::WorldPose, {1, 2, 3}, {1, 1, 1}}, Case{Keep::WorldPlace, {1, 2, 3}, {2, 2, 2}},
        Case{Keep::LocalPose, {16, 4, -2}, {2, 2, 2}}}) {
    Object& free = GetWorld().CreateObject("Moved");
    free.SetPosition({1, 2, 3});
    free.SetParent(&Named("Base"), c.keep);
    ExpectNear(free.Position(), c.position);
    ExpectNear(free.Scale(), c.scale);
    if (c.keep != Keep::LocalPose) ExpectNear(free.Forward(), kForward);
    free.Destroy();
  }
}

TEST_F(Transforms, RotateLookAtAndAParentWithNoSize) {
  Object& free = Named("Free");
  free.Rotate({0, 90, 0});
  free.Rotate({90, 0, 0}, Space::Self);  // About its own right axis, which now points back.
  ExpectNear(free.Forward(), {0, -1, 0});
  // Back to no turn, so the roll about the world's axis starts from known axes.
  free.SetEuler(kZero);
  free.Rotate({0, 0, 90}, Space::World);
  ExpectNear(free.Right(), kUp);

  free.LookAt({1, 2, 13});
  ExpectNear(free.Forward(), kForward);
  free.LookAt(free.Position());  // No direction changes nothing.
  ExpectNear(free.Forward(), kForward);

  // Expressing a world pose under a parent with no width would divide by zero along x. The local
  // values must come out finite, since an infinity or NaN would spread to whatever is computed
  // from them.
  Named("Base").SetLocalScale({0, 1, 1});
  free.SetParent(&Named("Base"));
  EXPECT_TRUE(std::isfinite(free.LocalScale().x));
  EXPECT_TRUE(std::isfinite(free.LocalPosition().x));
}

}  // namespace
}  // namespace Tests
