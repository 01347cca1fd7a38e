// Win coins: the burst and flight to the counter, the reward's timing, and coins leaving it.
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/kit/coins/win_coin_manager.h"
#include "framework/services/data_main/data_main_manager.h"
#include "tests/kit/saved_coins.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

// The canvas scales by 2, so a screen point is halved to give the canvas position the burst is
// measured from. The inactive Coin under the canvas is the template that the factory is given.
class WinCoins : public WorldTest {
 protected:
  void SetUp() override {
    // Set before the objects load, so that the data manager starts in this test's own folder.
    options.dataFolder = folder.Path();
    LoadObjects(R"([
      {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {}}},
      {"name": "Data", "components": {"DataMainManager": {}}},
      {"name": "Canvas", "components": {"Canvas": {"screenMatch": "ConstantPixelSize",
                                                  "scaleFactor": 2}}, "children": [
        {"name": "Counter", "components": {"RectTransform": {"anchorMin": [1, 1], "anchorMax": [1, 1],
                                                           "anchoredPosition": [-60, -60]}}},
        {"name": "Coins", "components": {"WinCoinFactory": {"sablon": "@Coin"},
          "WinCoinManager": {"canvas": "@Canvas", "target_4": "@Counter"}}},
        {"name": "Coin", "active": false, "components": {"RectTransform": {"anchorMin": [0, 0],
          "anchorMax": [0, 0]}, "Image": {}, "WinCoin": {}}}]}
    ])");
    Step();
  }

  WinCoinManager& Manager() { return The<WinCoinManager>("Coins"); }
  WinCoin::Factory& Pool() {
    return *GetWorld().CurrentScene().GetContainer().Resolve<WinCoin::Factory>();
  }
  int Coins() {
    return The<DataMainManager>("Data").GetDataMainAs<std::int32_t>(DataMainPeremen::countCoin);
  }
  // Looks through the children of the factory's object and leaves out the free coins. The list is
  // a snapshot: a coin that goes back later stays in it.
  std::vector<WinCoin*> LentCoins() {
    std::vector<WinCoin*> coins;
    for (const auto& child : Named("Coins").Children()) {
      auto& coin = child->Require<WinCoin>();
      if (coin.IsLent()) coins.push_back(&coin);
    }
    return coins;
  }

  TestDataFolder folder;
};

// The flight takes 1.7 s: nothing is paid at 0.5 + 1.1 = 1.6 s, and by 1.75 s the reward has come
// and the coins are back in the pool.
TEST_F(WinCoins, SixCoinsBurstFlyToTheCounterAndTheRewardComesAfterOnePointSevenSeconds) {
  ASSERT_EQ(Pool().TotalCount(), 30);
  const Vec3 screen = Camera::Main(GetWorld())->WorldToScreenPoint(kZero);
  const Vec2 start = Vec2(screen.x, screen.y) / The<Canvas>("Canvas").ScaleFactor();
  const int before = Coins();
  int rewards = 0;
  Manager().ShowWinCoin(kZero, 6, [&] {
    ++rewards;
    The<DataMainManager>("Data").PlusDataMain(DataMainPeremen::countCoin, 6, true);
  });
  // The coins are lent within the call, before a frame runs: 30 - 6 = 24.
  EXPECT_EQ(Pool().FreeCount(), 24);
  const std::vector<WinCoin*> coins = LentCoins();
  ASSERT_EQ(coins.size(), 6u);
  const float reach = Manager().HieghtRect_2();
  EXPECT_NEAR(reach, 0.1f * The<Canvas>("Canvas").LocalRect().Size().y, 1e-3);
  for (WinCoin* coin : coins) {
    const Vec2 out = coin->Burst() - start;
    EXPECT_LE(glm::length(out), reach + 1e-3f);
    // For an offset under one unit, rounding in the coordinates would weigh too much in the angle.
    if (glm::length(out) > 1) {
      const float degrees = glm::degrees(std::atan2(out.y, out.x));
      EXPECT_NEAR(degrees, std::round(degrees), 0.05f);  // whole degrees only
    }
  }
  Run(0.5f);
  for (WinCoin* coin : coins) {
    EXPECT_TRUE(coin->IsShown());
    EXPECT_LT(
        glm::distance(coin->GetObject().Require<RectTransform>().AnchoredPosition(), coin->Burst()),
        1.0f);
  }
  Run(1.1f);
  EXPECT_EQ(rewards, 0);
  for (WinCoin* coin : coins) {  // all but at the counter
    EXPECT_LT(glm::distance(coin->GetObject().Position(), Named("Counter").Position()), 5);
  }
  Run(0.15f);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Coins(), before + 6);
  EXPECT_EQ(Pool().FreeCount(), 30);
}

TEST_F(WinCoins, ACoinIsHiddenWithAllItCarriesUntilItsFirstWaitIsOver) {
  // The wait of 0.3 s moves the end from 1.7 to 2.0 s: at 0.25 + 0.1 + 1.6 = 1.95 s the reward is
  // still due, at 2.05 s it has come.
  Manager().timeWait_1 = 0.3f;
  int rewards = 0;
  Manager().ShowWinCoin(kZero, 2, [&] { ++rewards; });
  const std::vector<WinCoin*> coins = LentCoins();
  ASSERT_EQ(coins.size(), 2u);
  // A waiting coin is already lent; its own active flag is off, which hides its children too.
  for (WinCoin* coin : coins) EXPECT_FALSE(coin->GetObject().IsActiveSelf());
  Run(0.25f);
  for (WinCoin* coin : coins) EXPECT_FALSE(coin->GetObject().IsActiveSelf());
  Run(0.1f);
  for (WinCoin* coin : coins) {
    EXPECT_TRUE(coin->GetObject().IsActive());
    EXPECT_TRUE(coin->IsLent());
  }
  // The wait lengthens the whole flight, and the reward waits for it.
  Run(1.6f);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(Pool().FreeCount(), 28);
  Run(0.1f);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Pool().FreeCount(), 30);
}

// A count of 0 or below lends no coin and still runs the timer, once per call, so a caller that
// waits for the reward is not left hanging.
TEST_F(WinCoins, NoCoinsStillCallTheRewardAfterTheFlightTime) {
  int rewards = 0;
  Manager().ShowWinCoin(kZero, 0, [&] { ++rewards; });
  Manager().ShowWinCoin(kZero, -2, [&] { ++rewards; });
  EXPECT_EQ(Pool().FreeCount(), 30);
  Run(1.65f);
  EXPECT_EQ(rewards, 0);
  Run(0.1f);
  EXPECT_EQ(rewards, 2);
}

TEST_F(WinCoins, CoinsLeaveTheCounterEveryTenthOfASecondEachTakingOneCoinAndSaveOnceAfter) {
  auto& store = The<DataMainManager>("Data");
  // The last argument saves at once: this is the 10 found on disk below while coins are still
  // leaving.
  store.SetDataMain(DataMainPeremen::countCoin, 10, true);
  const Vec2 counter = Manager().PosCanTarget_4();
  const Vec2 target(100, 200);
  // Coins leave at about 0, 0.1 and 0.2 s, the count dropping from 10 to 7, and the save follows
  // at about 0.3 s. Each flies 0.5 s, so near 0.57 s only the first has landed: 27 free coins and
  // 1 make 28.
  Manager().Target4_to_posCan(Vec3(target, 0), 3, 0.5f);
  Step();
  EXPECT_EQ(Coins(), 9);
  // The first sets out from the counter.
  ASSERT_EQ(LentCoins().size(), 1u);
  const Vec2 first = LentCoins()[0]->GetObject().Require<RectTransform>().AnchoredPosition();
  EXPECT_LT(glm::distance(first, counter), 0.2f * glm::distance(counter, target));
  Run(0.1f);
  EXPECT_EQ(Coins(), 8);
  Run(0.1f);
  EXPECT_EQ(Coins(), 7);
  EXPECT_EQ(CoinsOnDisk(store), 10) << "a coin taken is not saved as it leaves";
  EXPECT_EQ(Pool().FreeCount(), 27);
  Run(0.1f);
  EXPECT_EQ(CoinsOnDisk(store), 7) << "saved once, a tenth of a second after the last left";
  Run(0.25f);
  EXPECT_EQ(Pool().FreeCount(), 28) << "the first is back after its half-second flight";
  Run(1);
  EXPECT_EQ(Coins(), 7);
  EXPECT_EQ(Pool().FreeCount(), 30);
}

}  // namespace
}  // namespace Tests
