#include "framework/core/observer_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/observer_handle_manager.h"
#include "tests/allocations/allocation_count.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

struct IOnPing : IObserver {
  virtual void Do(On<IOnPing>, int value) = 0;
};

/// Writes its name and the value into a shared log, then runs whatever the test wants.
struct Pinged : IOnPing {
  Pinged(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}

  void Do(On<IOnPing>, int value) override {
    log.push_back(name + std::to_string(value));
    if (then) then(value);
  }

  std::string name;
  std::vector<std::string>& log;
  std::function<void(int)> then;
};

class ObserverLists : public testing::Test {
 protected:
  std::vector<std::string> Dispatch(int value = 0) {
    log.clear();
    list.Raise(value);
    return log;
  }

  std::vector<std::string> log;
  ObserverList<IOnPing> list;
  Pinged a{"a", log}, b{"b", log}, c{"c", log}, d{"d", log};
};

using Log = std::vector<std::string>;

TEST_F(ObserverLists, RemovalMovesTheLastIntoTheFreedSlot) {
  ObserverHandlePtr ha, hb, hc;
  list.Add(ha, a);
  list.Add(hb, b);
  list.Add(hc, c);
  ha->Dispose();
  EXPECT_EQ(hc->Index, 0);
  EXPECT_EQ(hb->Index, 1);
  EXPECT_EQ(Dispatch(), (Log{"c0", "b0"}));

  hb->Dispose();  // The last one: nothing moves.
  EXPECT_EQ(hc->Index, 0);
  hb->Dispose();  // Twice is harmless.
  hc->Dispose();
  EXPECT_EQ(list.ObserverCount(), 0);
  EXPECT_TRUE(Dispatch().empty());
  EXPECT_EQ(ha->List, nullptr);
}

TEST_F(ObserverLists, ChangesDuringADispatchCountFromTheNext) {
  ObserverHandlePtr ha, hb, hc, hd;
  list.Add(ha, a);
  list.Add(hb, b);
  list.Add(hc, c);
  a.then = [&](int) {
    hc->Dispose();    // Later in this dispatch: still called now.
    list.Add(hd, d);  // Added now: first called next time.
  };
  EXPECT_EQ(Dispatch(), (Log{"a0", "b0", "c0"}));
  a.then = nullptr;
  EXPECT_EQ(Dispatch(), (Log{"a0", "b0", "d0"}));
}

TEST_F(ObserverLists, ANestedDispatchOfOneListLetsTheOuterFinish) {
  ObserverHandlePtr ha, hb, hc;
  list.Add(ha, a);
  list.Add(hb, b);
  list.Add(hc, c);
  b.then = [&](int value) {
    if (value == 0) {
      hc->Dispose();  // The inner dispatch already leaves c out; the outer still calls it.
      list.Raise(1);
    }
  };
  EXPECT_EQ(Dispatch(), (Log{"a0", "b0", "a1", "b1", "c0"}));
}

TEST_F(ObserverLists, AnErrorEndsTheDispatchAndLeavesTheListWhole) {
  ObserverHandlePtr ha, hb;
  list.Add(ha, a);
  list.Add(hb, b);
  a.then = [](int) { throw std::runtime_error("broken"); };
  EXPECT_THROW(Dispatch(), std::runtime_error);
  EXPECT_EQ(log, (Log{"a0"}));
  a.then = nullptr;
  EXPECT_EQ(Dispatch(), (Log{"a0", "b0"}));  // The snapshot depth came back too.
}

TEST_F(ObserverLists, ReusingASubscribedHandleEndsItsFormerSubscription) {
  ObserverList<IOnPing> other;
  ObserverHandlePtr handle, hb;
  other.Add(handle, a);
  list.Add(hb, b);
  list.Add(handle, c);  // Still subscribed to `other`.
  EXPECT_EQ(other.ObserverCount(), 0);
  EXPECT_EQ(handle->List, &list);
  EXPECT_EQ(handle->Index, 1);

  list.Add(handle, d);  // Within the same list.
  EXPECT_EQ(Dispatch(), (Log{"b0", "d0"}));
  hb->Dispose();
  EXPECT_EQ(handle->Index, 0);
  EXPECT_EQ(Dispatch(), (Log{"d0"}));
}

TEST_F(ObserverLists, ADispatchThatIsNotNestedAllocatesNothingOnceWarm) {
  std::vector<ObserverHandlePtr> handles(3);
  for (ObserverHandlePtr& handle : handles) list.Add(handle, a);
  list.Raise(0);
  log.reserve(16);
  const AllocationCount count;
  list.Raise(0);
  list.Raise(0);
  EXPECT_EQ(count.Count(), 0);
}

TEST_F(ObserverLists, ADyingListDetachesItsHandles) {
  ObserverHandlePtr handle;
  {
    ObserverList<IOnPing> shortLived;
    shortLived.Add(handle, a);
  }
  EXPECT_EQ(handle->List, nullptr);
  handle->Dispose();
}

TEST_F(ObserverLists, TheUntypedViewTakesOnlyObserversOfItsKind) {
  struct NotAnObserver : Tracked {};
  struct TrackedPinged : Tracked, Pinged {
    using Pinged::Pinged;
  };
  NotAnObserver stranger;
  TrackedPinged tracked("t", log);
  ObserverHandlePtr h1, h2;
  IObserverList& untyped = list;
  untyped.AddUntyped(h1, stranger);
  EXPECT_EQ(h1, nullptr);
  untyped.AddUntyped(h2, tracked);
  EXPECT_EQ(untyped.ObserverCount(), 1);
  EXPECT_EQ(untyped.EnumerateUntyped().at(0).Get(), &tracked);
}

class HandleManagers : public ObserverLists {
 protected:
  ObserverHandleManager manager;
};

TEST_F(HandleManagers, ClearEndsEverySubscriptionOnceOldestFirst) {
  ObserverList<IOnPing> other;
  ObserverHandlePtr hc, hd;
  manager.Observe(list, a);
  manager.Observe(list, b);
  list.Add(hc, c);  // Not the manager's.
  list.Add(hd, d);
  manager.Observe(other, a);
  const ObserverHandlePtr early = manager.Observe(other, b);
  early->Dispose();  // Ended one by one before the clear.
  manager.Unobserve(nullptr);
  manager.Clear();
  EXPECT_EQ(other.ObserverCount(), 0);
  // a's place went to d first, then b's to c.
  EXPECT_EQ(Dispatch(), (Log{"d0", "c0"}));
  manager.Clear();  // Empty now: nothing more happens.
  EXPECT_EQ(list.ObserverCount(), 2);
}

TEST_F(HandleManagers, AnObserverAddedTwiceHearsTwice) {
  manager.Observe(list, a);
  manager.Observe(list, a);
  EXPECT_EQ(Dispatch(), (Log{"a0", "a0"}));
}

TEST_F(HandleManagers, AHandleVariableIsSharedWithTheCaller) {
  ObserverHandlePtr handle;
  manager.Observe(handle, list, a);
  manager.Observe(list, b);
  ASSERT_NE(handle, nullptr);
  manager.Unobserve(handle);
  EXPECT_EQ(Dispatch(), (Log{"b0"}));

  manager.Observe(handle, list, c);  // The ended handle is reused.
  EXPECT_EQ(Dispatch(), (Log{"b0", "c0"}));
  manager.Clear();
  EXPECT_EQ(handle->List, nullptr);
  EXPECT_TRUE(Dispatch().empty());

  // A handle given up by the manager is the caller's alone: a later clear leaves it alone.
  manager.Observe(handle, list, d);
  manager.Unobserve(handle);
  list.Add(handle, d);
  manager.Clear();
  EXPECT_EQ(Dispatch(), (Log{"d0"}));
}

}  // namespace
}  // namespace Tests
