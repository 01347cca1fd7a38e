#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/recycler.h"
#include "framework/core/engine_names.h"

namespace Corvane {

/// Names the event in its `Do`, so that one class can observe events that carry the same values:
///
///     struct IOnUpdate : IObserver {
///       virtual void Do(On<IOnUpdate>, float timeDelta) = 0;
///     };
template <class Event>
struct On {};

struct IObserver {
  virtual ~IObserver() = default;
};

class IObserverList;

/// One subscription.
class ObserverHandle {
 public:
  /// Ends the subscription; harmless if it has ended already or its list is gone.
  void Dispose();

  /// The subscription's position in its list.
  int Index = 0;
  /// Null while not subscribed.
  IObserverList* List = nullptr;
};

/// A handle is shared between its list and whoever may want to end the subscription.
using ObserverHandlePtr = std::shared_ptr<ObserverHandle>;

/// An event source whose kind of observer is not known.
class IObserverList {
 public:
  virtual ~IObserverList() = default;

  virtual int ObserverCount() const = 0;
  /// Does nothing if `observer` is not of the list's kind.
  virtual void AddUntyped(ObserverHandlePtr& handle, Tracked& observer) = 0;
  /// Reached through `ObserverHandle::Dispose`.
  virtual void Remove(ObserverHandle& handle) = 0;
  /// The observers as they are now. This copy is safe to keep across frames.
  virtual std::vector<Handle<Tracked>> EnumerateUntyped() const = 0;
};

/// The observers of one event. A dispatch walks a snapshot, so a subscription made or ended during
/// it counts from the next one. Dispatches may nest, also of one list.
template <class T>
class ObserverList final : public IObserverList {
 public:
  /// The walk over one snapshot. It must not be kept beyond the frame.
  class Snapshot {
   public:
    explicit Snapshot(ObserverList& list) : list_(list), observers_(list.TakeSnapshot()) {}
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    ~Snapshot() { --list_.depth_; }

    auto begin() const { return observers_.begin(); }
    auto end() const { return observers_.end(); }

   private:
    ObserverList& list_;
    std::span<T* const> observers_;
  };

  ObserverList() = default;
  ObserverList(const ObserverList&) = delete;
  ObserverList& operator=(const ObserverList&) = delete;
  ~ObserverList() override {
    for (const Item& item : list) item.handle->List = nullptr;
  }

  /// Makes a handle if `handle` is null. One that is still subscribed ends that subscription first.
  void Add(ObserverHandlePtr& handle, T& observer) {
    if (!handle)
      handle = std::allocate_shared<ObserverHandle>(Recycler::Allocator<ObserverHandle>());
    handle->Dispose();
    handle->Index = ObserverCount();
    handle->List = this;
    list.push_back({handle, &observer});
  }

  Snapshot Enumerate() { return Snapshot(*this); }

  /// Calls `Do` of every observer. An error ends the dispatch and reaches the caller.
  template <class... Values>
  void Raise(const Values&... values) {
    for (T* observer : Enumerate()) observer->Do(On<T>(), values...);
  }

  int ObserverCount() const override { return static_cast<int>(list.size()); }

  void AddUntyped(ObserverHandlePtr& handle, Tracked& observer) override {
    if (T* typed = dynamic_cast<T*>(&observer)) Add(handle, *typed);
  }

  /// The last subscription takes the freed place.
  void Remove(ObserverHandle& handle) override {
    if (handle.List != this) return;
    const int index = handle.Index;
    handle.List = nullptr;
    std::swap(list[index], list.back());
    list[index].handle->Index = index;
    list.pop_back();
  }

  std::vector<Handle<Tracked>> EnumerateUntyped() const override {
    std::vector<Handle<Tracked>> observers;
    observers.reserve(list.size());
    for (const Item& item : list) observers.emplace_back(dynamic_cast<Tracked*>(item.observer));
    return observers;
  }

 private:
  struct Item {
    ObserverHandlePtr handle;
    T* observer;
  };

  std::span<T* const> TakeSnapshot() {
    if (depth_ == cachedList.size()) cachedList.emplace_back();
    std::vector<T*>& snapshot = cachedList[depth_];
    snapshot.clear();
    for (const Item& item : list) snapshot.push_back(item.observer);
    ++depth_;
    return snapshot;
  }

  std::vector<Item> list;
  /// One snapshot for each depth of nesting, reused by every dispatch at that depth.
  std::vector<std::vector<T*>> cachedList;
  std::size_t depth_ = 0;
};

}  // namespace Corvane
