#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"

namespace Engine {

/// What a task, its watchers and the scheduler share. It outlives the coroutine's frame.
struct TaskState : std::enable_shared_from_this<TaskState> {
  Handle<const Component> owner;
  TaskStatus status = TaskStatus::Running;
  std::coroutine_handle<> frame;
  Wait* wait = nullptr;  ///< Null unless the task is suspended.
  std::exception_ptr error;
  bool isErrorObserved = false;
  bool isCancelRequested = false;
  bool isRoutine = false;
  unsigned deactivationCount = 0;  ///< Of the owner's object, when a routine began.

  /// True if the task is at a wait from which it will not resume.
  bool MustEnd() const;
};

/// Resumes waiting tasks, in the order in which they began to wait.
///
/// A task that waits for a time (`Wait::EarliestEnd`) is left alone until that time comes, unless
/// something that may end it has happened since it was last looked at: the end of a watched life
/// (of its owner or its token), a cancellation, or the deactivation of an object whose routine
/// waits for a time. Then it is looked at as every other task is in each pass, so that an ended
/// task is dropped in the same pass whatever it waits for.
class TaskScheduler {
 public:
  using ErrorHandler = std::function<void(const std::string& owner, const std::exception& error)>;

  explicit TaskScheduler(World& world);

  /// Hears of each error that no task awaited, by the end of its frame. The default logs it.
  void SetUnobservedErrorHandler(ErrorHandler handler) { handler_ = std::move(handler); }

  // For the world and for tasks themselves.

  void Enlist(TaskState& task);
  /// Records the exception in flight as the task's error.
  void Fail(TaskState& task);
  void Resume(Wait::Phase phase);
  void ReportUnobservedErrors();
  /// Frees the frames of the tasks that must end.
  void DropEnded();
  /// Told when something other than the end of a life may have ended a waiting task.
  void NoteEnding() { ++endings_; }

 private:
  /// Kept small: a pass goes through every one.
  struct Waiting {
    std::shared_ptr<TaskState> task;
    /// Of a wait that cannot be over before a moment (`Wait::EarliestEnd`): that moment's seconds.
    double end = 0;
    /// `Endings()` when such a task was last found not to have ended; `kLookAlways` for others.
    std::uint64_t endingsSeen = 0;
    Clock clock = Clock::Scaled;
  };
  static constexpr std::uint64_t kLookAlways = ~std::uint64_t{0};
  using Tasks = std::vector<Waiting>;

  struct Failure {
    std::shared_ptr<TaskState> task;
    std::string owner;
  };

  Tasks& WaitingFor(Wait::Phase phase) { return waiting_[static_cast<int>(phase)]; }
  std::uint64_t Endings() const { return Life::WatchedEnds() + endings_; }
  /// True if the pass can keep the task without looking at it.
  bool MayPass(const Waiting& waiting, bool mayResume) const;
  void Pass(Wait::Phase phase, bool mayResume);
  bool IsAwaited(const TaskState& task);
  static void Drop(TaskState& task);

  World& world_;
  ErrorHandler handler_;
  std::array<Tasks, 2> waiting_;
  std::uint64_t endings_ = 0;
  Tasks passing_;
  std::vector<Failure> failures_;
};

}  // namespace Engine
