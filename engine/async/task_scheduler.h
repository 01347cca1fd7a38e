#pragma once

#include <array>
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

 private:
  using Tasks = std::vector<std::shared_ptr<TaskState>>;

  struct Failure {
    std::shared_ptr<TaskState> task;
    std::string owner;
  };

  Tasks& WaitingFor(Wait::Phase phase) { return waiting_[static_cast<int>(phase)]; }
  void Pass(Wait::Phase phase, bool mayResume);
  bool IsAwaited(const TaskState& task);
  static void Drop(TaskState& task);

  World& world_;
  ErrorHandler handler_;
  std::array<Tasks, 2> waiting_;
  Tasks passing_;
  std::vector<Failure> failures_;
};

}  // namespace Engine
