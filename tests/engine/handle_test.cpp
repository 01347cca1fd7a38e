#include "tests/engine/probe.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

class Handles : public EngineTest {};

TEST_F(Handles, TestFalseOnceTheTargetIsGoneAndThrowWhenUsed) {
  LoadObjects(R"([{"name": "A", "components": {"Greeter": {"text": "hi"}}}])");
  const Handle<Object> object = &Named("A");
  const Handle<IGreeter> greeter = static_cast<IGreeter*>(&The<Greeter>("A"));
  const Handle<Component> component = &The<Greeter>("A");
  const Handle<Object> copy = object;
  EXPECT_TRUE(object && greeter && component);
  EXPECT_EQ(greeter->Greeting(), "hi");

  Named("A").Destroy();
  EXPECT_TRUE(object);  // Until the end of the frame.
  Step();
  EXPECT_FALSE(object || greeter || component);
  EXPECT_EQ(object.Get(), nullptr);
  EXPECT_EQ(copy, object);  // Equal still, after the target has gone.
  EXPECT_EQ(ErrorFrom([&] { object->Name(); }),
            "used a reference to something that has been destroyed");
  EXPECT_EQ(ErrorFrom([&] { Handle<Object>()->Name(); }), "used a reference that is not set");

  // A new object in the old one's memory is not the old one.
  LoadObjects(R"([{"name": "A"}])");
  EXPECT_FALSE(object);
  EXPECT_NE(Handle<Object>(&Named("A")), object);
}

TEST_F(Handles, OutliveTheirWorld) {
  LoadObjects(R"([{"name": "A"}])");
  const Handle<Object> object = &Named("A");
  DropWorld();
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace Tests
