/*
 * Checks how scale requests made to the time service combine into the one scale at which the
 * world's time runs. The fixture loads the service, a debug switch that asks for 0.25, and a label
 * that shows the scale. The tests begin and end requests through handles they own and then read
 * the scale from the engine's time, so they see the effect and not the service's own record.
 */
#include <gmock/gmock.h>

#include "framework/core/time_scale_debug.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

class TimeScale : public WorldTest {
 protected:
  void SetUp() override {
    LoadObjects(R"([{"name": "Time", "components": {"TimeScaleManager": {}}},
                    {"name": "Slow", "components": {"TimeScaleDebug": {"scale": 0.25}}},
                    {"name": "Screen", "components": {"Canvas": {}}, "children": [
                      {"name": "Readout", "components": {"RectTransform": {}, "Label": {},
                                                         "TimeScaleDebugIndicator": {}}}]}])");
  }

  float EngineScale() { return GetWorld().GetTime().Scale(); }
  ITimeScaleManager& Service() { return The<TimeScaleManager>("Time"); }
};

TEST_F(TimeScale, TheEngineScaleIsTheProductOfTheActiveRequests) {
  EXPECT_EQ(EngineScale(), 1);
  TimeScaleHandle a, b, c, d;

  struct Case {
    std::function<void()> change;
    float expected;
  };
  // The rows build on each other, so their order matters. After the third, 0.5 * 0.5 * 4 gives 1;
  // ending a then leaves 0.5 * 4 = 2. The factors are 0 or powers of two, so the products are
  // exact and can be compared with plain equality.
  const std::vector<Case> cases = {
      {[&] { Service().BeginTimeScale(a, 0.5f); }, 0.5f},
      {[&] { Service().BeginTimeScale(b, 0.5f); }, 0.25f},
      {[&] { Service().BeginTimeScale(c, 4); }, 1},
      {[&] { Service().EndTimeScale(a); }, 2},       // Out of the order they began.
      {[&] { Service().EndTimeScale(a); }, 2},       // Not active: no error, same product.
      {[&] { Service().BeginTimeScale(d, 0); }, 0},  // Stops time while it lasts.
      {[&] { Service().EndTimeScale(a); }, 0},
      {[&] { Service().EndTimeScale(d); }, 2},
      {[&] { Service().EndTimeScale(c); }, 0.5f},
      {[&] { Service().EndTimeScale(b); }, 1},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    cases[i].change();
    EXPECT_EQ(EngineScale(), cases[i].expected) << "after change " << i;
  }
  EXPECT_FALSE(a.IsValid());
  EXPECT_EQ(a.Scale(), 0);
}

TEST_F(TimeScale, ANewServiceStartsTimeAtItsNormalSpeed) {
  // A scale set before the load, here 0.3, must not carry over into the new service.
  GetWorld().GetTime().SetScale(0.3f);
  LoadObjects(R"([{"name": "Time", "components": {"TimeScaleManager": {}}}])");
  EXPECT_EQ(EngineScale(), 1);
}

TEST_F(TimeScale, BeginningAnActiveRequestReplacesItsScale) {
  TimeScaleHandle a, b;
  Service().BeginTimeScale(a, 0.5f);
  Service().BeginTimeScale(b, 0);
  Service().BeginTimeScale(b, 0.5f);  // A second begin must not leave the 0 behind.
  EXPECT_EQ(EngineScale(), 0.25f);
  EXPECT_TRUE(b.IsValid());
  EXPECT_EQ(b.Scale(), 0.5f);
  Service().EndTimeScale(b);
  EXPECT_EQ(EngineScale(), 0.5f);
  Service().EndTimeScale(a);
  EXPECT_EQ(EngineScale(), 1);
}

TEST_F(TimeScale, AnImpossibleScaleIsRefusedAndChangesNothing) {
  TimeScaleHandle a, b;
  Service().BeginTimeScale(a, 0.5f);
  // b has not begun and a is active, so both a first begin and a replacement are tried with each
  // bad value.
  for (float bad :
       {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    EXPECT_THROW(Service().BeginTimeScale(b, bad), std::exception) << bad;
    EXPECT_THROW(Service().BeginTimeScale(a, bad), std::exception) << bad;
  }
  EXPECT_FALSE(b.IsValid());
  EXPECT_EQ(a.Scale(), 0.5f);
  EXPECT_EQ(EngineScale(), 0.5f);
}

TEST_F(TimeScale, TheDebugSwitchStartsOffAndRequestsWhileOn) {
  TimeScaleDebug& debug = The<TimeScaleDebug>("Slow");
  Step();
  EXPECT_FALSE(debug.IsEnabled());
  EXPECT_EQ(EngineScale(), 1);

  EXPECT_EQ(The<Label>("Readout").Text(), "TimeScale: 1");

  debug.SetEnabled(true);
  // The engine's scale follows the switch within the call; the frame's delta and the label are
  // read after a step.
  EXPECT_EQ(EngineScale(), 0.25f);
  Step();
  EXPECT_NEAR(GetWorld().GetTime().Delta(), 0.25f * kFrame, 1e-6);
  EXPECT_EQ(The<Label>("Readout").Text(), "TimeScale: 0.25");

  debug.SetEnabled(false);
  EXPECT_EQ(EngineScale(), 1);
}

}  // namespace
}  // namespace Tests
