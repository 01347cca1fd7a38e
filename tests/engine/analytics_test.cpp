/*
 * Checks when the analytics service calls its init handlers and what it keeps of the reports sent
 * to it. A handler is registered with an owner component and is called on a later frame, so the
 * tests register first and then step the world. Owners come from small scenes, and loading another
 * scene is how a test makes an owner go away.
 */
#include "engine/analytics/analytics.h"

#include <gmock/gmock.h>

#include "engine/inject/installer.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

class AnalyticsTest : public WorldTest {
 protected:
  Analytics& Sdk() { return GetWorld().Get<Analytics>(); }
  // Loads a scene with a single context object and returns that context. Loading replaces the
  // scene before it, so a component from an earlier call must not be used afterwards. Doubled
  // braces are literal ones to fmt.
  Component& Owner(std::string name) {
    LoadObjects(
        fmt::format(R"([{{"name": "{}", "components": {{"ObjectContext": {{}}}}}}])", name));
    return Named(name).Require<ObjectContext>();
  }
};

TEST_F(AnalyticsTest, InitFinishedIsHeardOnceWithoutConsent) {
  Component& owner = Owner("Boot");
  std::vector<std::pair<bool, bool>> heard;
  Sdk().OnInitFinished(owner, [&](bool ad, bool tracking) { heard.emplace_back(ad, tracking); });
  EXPECT_TRUE(heard.empty()) << "never inside the call";
  // Three frames rather than one, so that a handler called again on a later frame would show up as
  // an extra entry.
  Step(3);
  EXPECT_EQ(heard, (std::vector<std::pair<bool, bool>>{{false, false}}));
  EXPECT_TRUE(Sdk().HasInitFinished());

  // Coming late, as a second boot scene would, it is still heard.
  Sdk().OnInitFinished(owner, [&](bool ad, bool tracking) { heard.emplace_back(ad, tracking); });
  Step();
  // Two in all: the late handler was called, and the first was not called again.
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AnalyticsTest, AHandlerWhoseOwnerIsGoneIsDropped) {
  Component& owner = Owner("Boot");
  bool isHeard = false;
  Sdk().OnInitFinished(owner, [&](bool, bool) { isHeard = true; });
  // No frame has run yet, so the handler is still waiting when its owner goes.
  Owner("Level");  // A new scene replaces the owner's.
  Step(2);
  EXPECT_FALSE(isHeard);
}

TEST_F(AnalyticsTest, AFailingHandlerIsLoggedAndOthersAreHeard) {
  Component& owner = Owner("Boot");
  bool isHeard = false;
  Sdk().OnInitFinished(owner, [](bool, bool) { throw std::runtime_error("no scene"); });
  // Registered after the one that throws, so it is heard only if the exception does not end the
  // round.
  Sdk().OnInitFinished(owner, [&](bool, bool) { isHeard = true; });
  Step();
  EXPECT_TRUE(isHeard);
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no scene"), std::string::npos);
}

TEST_F(AnalyticsTest, ReportsAreKeptAndLogged) {
  Sdk().ReportLevelStarted(7);
  Sdk().ReportLevelFinished(true, 10);
  ASSERT_EQ(Sdk().Reports().size(), 2u);
  EXPECT_EQ(Sdk().Reports()[0].level, 7);
  EXPECT_TRUE(Sdk().Reports()[1].isComplete);
  EXPECT_EQ(Sdk().Reports()[1].score, 10);
  EXPECT_THAT(messages, testing::Contains(testing::HasSubstr("level started: level 7")));
  EXPECT_THAT(messages, testing::Contains(testing::HasSubstr("level finished: complete true")));
}

}  // namespace
}  // namespace Tests
