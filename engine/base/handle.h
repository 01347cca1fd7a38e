#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>

namespace Engine {

/// A slot and its generation: says whether something is still alive, however long it is kept.
class Life {
 public:
  /// The life of nothing: never alive.
  Life() = default;

  static Life Begin();
  /// Ends the life for every copy. Ending twice is harmless.
  void End() const;

  bool IsAlive() const { return slot_ != nullptr && slot_->generation == generation_; }
  bool HasBegun() const { return slot_ != nullptr; }

  /// Makes this life's end, if it is alive, count in `WatchedEnds`.
  void Watch() const {
    if (IsAlive()) slot_->isWatched = true;
  }
  /// How many watched lives have ended, in every world: what waits for one of them to end can
  /// tell that none has from an unchanged count, without looking at them.
  static std::uint64_t WatchedEnds() { return watchedEnds_; }
  bool operator==(const Life&) const = default;
  /// For lookups only: it differs from run to run, so never iterate in its order.
  std::size_t Hash() const { return std::hash<const void*>()(slot_) ^ generation_; }

 private:
  struct Slot {
    std::uint64_t generation = 0;
    union {
      Slot* nextFree = nullptr;  ///< While the slot is free.
      bool isWatched;            ///< While a life holds it.
    };
  };
  struct Slots;

  static inline std::uint64_t watchedEnds_ = 0;

  Slot* slot_ = nullptr;
  std::uint64_t generation_ = 0;
};

/// The base of everything that a `Handle` can point to. A copy has a life of its own.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) {
    return *this;
  }  // NOLINT(bugprone-unhandled-self-assignment)
  virtual ~Tracked() { life_.End(); }

  const Life& GetLife() const { return life_; }

 private:
  Life life_ = Life::Begin();
};

[[noreturn]] void ThrowDeadHandle(const Life& life);

/// A weak reference to something `Tracked`, or to an interface that it implements. Whatever keeps
/// an object or a component beyond one call keeps one of these. A handle that is empty or whose
/// target is gone tests false, and using it throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target) {
    if (target == nullptr) return;
    if constexpr (std::derived_from<T, Tracked>) {
      life_ = target->GetLife();
    } else {
      life_ = dynamic_cast<const Tracked&>(*target).GetLife();
    }
  }
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
      : target_(other.Get()), life_(other.GetLife()) {}

  /// The target, or null.
  T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
  T* operator->() const {
    if (!life_.IsAlive()) ThrowDeadHandle(life_);
    return target_;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return life_.IsAlive(); }

  const Life& GetLife() const { return life_; }
  /// Handles to one target are equal, also after it has gone.
  friend bool operator==(const Handle& a, const Handle& b) { return a.life_ == b.life_; }

 private:
  T* target_ = nullptr;
  Life life_;
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Handle<T>> {
  std::size_t operator()(const Engine::Handle<T>& handle) const { return handle.GetLife().Hash(); }
};
