#pragma once

#include <unordered_map>
#include <vector>

#include "engine/inject/container.h"

namespace Engine {

/// Inactive copies of a template, lent one at a time. It grows when all are out.
class MemoryPool : public Tracked {
 public:
  /// `original` is the pooled component on the template. The copies stand under `parent`; the first
  /// `initialSize` are made when the scene is set up, and each is created when it is first lent.
  MemoryPool(Container& container, const Component& original, Object& parent, int initialSize);

  /// Takes a lent copy back: its `OnDespawned`, then it is deactivated and put back under the
  /// pool's parent. A copy that is free already is left alone; a stranger is an error.
  void Despawn(Component& copy);

  int FreeCount() const { return static_cast<int>(free_.size()); }
  int TotalCount() const { return static_cast<int>(copies_.size()); }

 protected:
  /// The copy that came back last, activated.
  Component& Lend();

 private:
  virtual void NotifyDespawned(Component& copy) = 0;
  void Grow();

  Container& container_;
  Handle<const Component> original_;
  Handle<Object> parent_;
  std::unordered_map<Handle<Component>, bool> copies_;  ///< True while lent.
  std::vector<Handle<Component>> free_;
};

/// What a pooled component implements; `Args` are what its factory's `Create` takes.
template <class... Args>
class IPoolable {
 public:
  virtual ~IPoolable() = default;
  /// The copy has been lent and is active.
  virtual void OnSpawned(const Args&... args, MemoryPool& pool) = 0;
  /// The copy is going back and is still active.
  virtual void OnDespawned() = 0;
};

/// Lends `T`s from a memory pool. An installer binds one with `Container::BindNew`.
template <class T, class... Args>
class PooledFactory : public MemoryPool {
 public:
  using MemoryPool::MemoryPool;

  T& Create(const Args&... args) {
    T& copy = static_cast<T&>(Lend());
    static_cast<IPoolable<Args...>&>(copy).OnSpawned(args..., *this);
    return copy;
  }

 private:
  void NotifyDespawned(Component& copy) override {
    static_cast<IPoolable<Args...>&>(static_cast<T&>(copy)).OnDespawned();
  }
};

}  // namespace Engine
