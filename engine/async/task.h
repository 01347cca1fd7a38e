#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "engine/async/cancellation.h"
#include "engine/base/recycler.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace Engine {

enum class TaskStatus { None, Running, Succeeded, Failed, Cancelled };

struct TaskState;
class TaskPromise;
class RoutinePromise;

/// A coroutine that starts at once, runs to its first wait, and is resumed by the frame loop. It is
/// a member function of a component, or takes one as its first parameter: that owner's destruction
/// ends it, but disabling or deactivating does not. The `Task` itself only watches: dropping it
/// changes nothing. An error that nobody awaits goes to the scheduler's handler.
///
///     Task Gun::Reload() {
///       const CancellationToken token = cts.Renew();
///       co_await Delay(0.5f, token);
///       co_await Until([this] { return !isJammed; }, token);
///     }
///
/// Take parameters by value. g++ 12 miscompiles a `co_await` inside a condition or on `?:`, and a
/// temporary in its operand that owns memory: name the task or the value first.
class Task {
 public:
  using promise_type = TaskPromise;

  /// No task: its status is `None`.
  Task() = default;
  explicit Task(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}

  TaskStatus Status() const;
  bool IsRunning() const { return Status() == TaskStatus::Running; }
  /// The task runs none of its steps after its current or next wait.
  void Cancel() const;

 private:
  friend class TaskWait;

  std::shared_ptr<TaskState> state_;
};

/// A task that also ends when its owner's object is deactivated.
class Routine : public Task {
 public:
  using promise_type = RoutinePromise;
  using Task::Task;
};

/// The base of everything that a task can `co_await`. A wait lives in the task's frame.
class Wait {
 public:
  enum class Phase { Frame, PhysicsStep };

  explicit Wait(CancellationToken token, Phase phase = Phase::Frame)
      : token_(token), phase_(phase) {}
  Wait(const Wait&) = default;
  Wait& operator=(const Wait&) = delete;
  virtual ~Wait() = default;

  bool await_ready() const { return false; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> task) {
    return Suspend(task.promise().State());
  }
  void await_resume() const {}

 protected:
  /// Notes when the wait begins. True if there is nothing to wait for.
  virtual bool Begin(const Time& time) = 0;
  /// Asked once in each later frame or physics step.
  virtual bool IsOver(const Time& time) = 0;
  virtual bool IsCancelled() const { return token_.IsCancelled(); }

  /// A time of a clock.
  struct Moment {
    Clock clock;
    double seconds;
  };
  /// For a wait that cannot be over before a moment and is cancelled only by its token: that
  /// moment, which lets the scheduler leave it alone until then. None for every other wait.
  virtual std::optional<Moment> EarliestEnd() const { return std::nullopt; }

 private:
  friend class TaskScheduler;
  friend struct TaskState;

  bool Suspend(TaskState& task);

  CancellationToken token_;
  Phase phase_;
};

/// Waits for the tasks' turn in the next frame.
class NextFrame : public Wait {
 public:
  explicit NextFrame(CancellationToken token = {}) : Wait(token) {}

 protected:
  bool Begin(const Time& time) override;
  bool IsOver(const Time& time) override { return time.FrameNumber() > frame_; }

 private:
  std::int64_t frame_ = 0;
};

/// Waits for the next physics step, and resumes before its simulation.
class NextPhysicsStep final : public Wait {
 public:
  explicit NextPhysicsStep(CancellationToken token = {}) : Wait(token, Phase::PhysicsStep) {}

 private:
  bool Begin(const Time& time) override;
  bool IsOver(const Time& time) override { return time.PhysicsStepNumber() > step_; }

  std::int64_t step_ = 0;
};

/// Waits that many seconds, and at least until the next frame.
class Delay final : public NextFrame {
 public:
  explicit Delay(float seconds, CancellationToken token = {}, Clock clock = Clock::Scaled)
      : NextFrame(token), seconds_(seconds), clock_(clock) {}

 private:
  bool Begin(const Time& time) override;
  bool IsOver(const Time& time) override;
  std::optional<Moment> EarliestEnd() const override;

  float seconds_;
  Clock clock_;
  double end_ = 0;
};

/// Waits until the condition holds: it is tested at once, and then in every frame.
template <class Condition>
class Until final : public Wait {
  static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference or `this`");

 public:
  explicit Until(Condition condition, CancellationToken token = {})
      : Wait(token), condition_(condition) {}

 private:
  bool Begin(const Time&) override { return condition_(); }
  bool IsOver(const Time&) override { return condition_(); }

  Condition condition_;
};

/// Waits for another task. Its error is thrown here, and its cancellation cancels this one too.
class TaskWait final : public Wait {
 public:
  explicit TaskWait(const Task& task);
  void await_resume() const;
  bool IsFor(const TaskState& task) const { return task_.state_.get() == &task; }

 private:
  bool Begin(const Time& time) override { return IsOver(time); }
  bool IsOver(const Time&) override { return !task_.IsRunning(); }
  bool IsCancelled() const override { return task_.Status() == TaskStatus::Cancelled; }

  Task task_;
};

inline TaskWait operator co_await(const Task& task) { return TaskWait(task); }

/// Calls `action` after that many seconds, unless the owner is gone or the task is cancelled.
Task CallLater(Component& owner, float seconds, std::function<void()> action,
               Clock clock = Clock::Scaled);

class TaskPromise : public Recycler::Allocated {
 public:
  template <class Owner, class... Args>
  explicit TaskPromise(Owner& owner, const Args&...) : state_(MakeState(owner)) {}

  Task get_return_object() {
    return Task(Adopt(std::coroutine_handle<TaskPromise>::from_promise(*this)));
  }
  std::suspend_never initial_suspend() const noexcept { return {}; }
  std::suspend_never final_suspend() const noexcept { return {}; }
  void return_void() const;
  void unhandled_exception() const;

  TaskState& State() const { return *state_; }

 protected:
  std::shared_ptr<TaskState> Adopt(std::coroutine_handle<> frame, bool isRoutine = false) const;

 private:
  static std::shared_ptr<TaskState> MakeState(const Component& owner);

  std::shared_ptr<TaskState> state_;
};

class RoutinePromise : public TaskPromise {
 public:
  template <class Owner, class... Args>
  explicit RoutinePromise(Owner& owner, const Args&...) : TaskPromise(owner) {}

  Routine get_return_object() {
    return Routine(Adopt(std::coroutine_handle<RoutinePromise>::from_promise(*this), true));
  }
};

}  // namespace Engine
