/*
 * Keeps suspended tasks in one list for each phase, and in each pass resumes, drops or keeps them.
 * `Resume` and `DropEnded` share `Pass`, but only `Resume` lets tasks run on. Failures are
 * collected until `ReportUnobservedErrors` gives the handler those that no task has received or
 * still awaits.
 */
#include "engine/async/task_scheduler.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/scene/world.h"

namespace Engine {

bool TaskState::MustEnd() const {
  // Without a wait the task is running or has finished, so a cancellation requested while it runs
  // takes hold at its next wait.
  if (wait == nullptr) return false;
  if (isCancelRequested || !owner || wait->IsCancelled()) return true;
  return isRoutine && owner->GetObject().DeactivationCount() != deactivationCount;
}

TaskScheduler::TaskScheduler(World& world)
    : world_(world), handler_([&world](const std::string& owner, const std::exception& error) {
        world.Report(owner, error);
      }) {}

void TaskScheduler::Enlist(TaskState& task) {
  Waiting waiting{task.shared_from_this(), 0, kLookAlways};
  // A task that ended before it began to wait is looked at, and dropped, by the next pass.
  if (const std::optional<Wait::Moment> end = task.wait->EarliestEnd(); end && !task.MustEnd()) {
    waiting = {std::move(waiting.task), end->seconds, Endings(), end->clock};
    // Whatever may end it from now on must count in `Endings`.
    task.owner.GetLife().Watch();
    task.wait->token_.Watch();
    if (task.isRoutine) task.owner->GetObject().hasWaitingRoutines_ = true;
  }
  WaitingFor(task.wait->phase_).push_back(std::move(waiting));
}

void TaskScheduler::Fail(TaskState& task) {
  task.status = TaskStatus::Failed;
  // Needs an exception that is being handled, so this is called from a catch block or from
  // `unhandled_exception`.
  task.error = std::current_exception();
  // The description is taken now, since the owner may be gone when the error is reported.
  failures_.push_back({task.shared_from_this(), task.owner->Describe()});
}

void TaskScheduler::Resume(Wait::Phase phase) { Pass(phase, true); }

void TaskScheduler::DropEnded() {
  Pass(Wait::Phase::Frame, false);
  Pass(Wait::Phase::PhysicsStep, false);
}

bool TaskScheduler::MayPass(const Waiting& waiting, bool mayResume) const {
  // An entry that last saw a count of 7 is looked at again once the count is 8. `kLookAlways` is
  // the largest value, which the count does not reach in practice.
  if (waiting.endingsSeen != Endings()) return false;
  return !mayResume || world_.GetTime().Now(waiting.clock) < waiting.end;
}

void TaskScheduler::Pass(Wait::Phase phase, bool mayResume) {
  // What begins to wait during the pass lands in the emptied list, for the next one.
  passing_.swap(WaitingFor(phase));
  for (Waiting& waiting : passing_) {
    // Most tasks that wait for a time are neither due nor ended: their frames stay untouched.
    if (MayPass(waiting, mayResume)) {
      WaitingFor(phase).push_back(std::move(waiting));
      continue;
    }

    TaskState& task = *waiting.task;
    // Read before the task is examined, so that an ending counted during `IsOver` makes the next
    // pass look again.
    const std::uint64_t endings = Endings();
    if (task.MustEnd()) {
      task.status = TaskStatus::Cancelled;
      Drop(task);
      continue;
    }

    bool isOver = false;
    try {
      // A caller's condition may throw here; its error then becomes the task's own.
      isOver = mayResume && task.wait->IsOver(world_.GetTime());
    } catch (...) {
      Fail(task);
      Drop(task);
      continue;
    }

    if (isOver) {
      // Cleared first, because `resume` may set a new wait or run to the end and free the frame.
      // The entry's shared pointer keeps the state alive throughout.
      task.wait = nullptr;
      task.frame.resume();
    } else {
      if (waiting.endingsSeen != kLookAlways) waiting.endingsSeen = endings;
      WaitingFor(phase).push_back(std::move(waiting));
    }
  }
  passing_.clear();
}

void TaskScheduler::Drop(TaskState& task) {
  // The wait lives in the frame, so its pointer must go first. The frame handle is emptied before
  // the destructors of the coroutine's locals run.
  task.wait = nullptr;
  std::exchange(task.frame, nullptr).destroy();
}

bool TaskScheduler::IsAwaited(const TaskState& task) {
  // A `TaskWait` always has the frame phase, so the other list need not be searched.
  const Tasks& waiting = WaitingFor(Wait::Phase::Frame);
  return std::any_of(waiting.begin(), waiting.end(), [&](const Waiting& other) {
    const auto* wait = dynamic_cast<const TaskWait*>(other.task->wait);
    return wait != nullptr && wait->IsFor(task);
  });
}

void TaskScheduler::ReportUnobservedErrors() {
  // The list is emptied first, so that failures pushed back below are kept for the next call.
  for (Failure& failure : std::exchange(failures_, {})) {
    if (failure.task->isErrorObserved) continue;
    // The awaiting task has not had its turn yet, and will mark the error as observed when it
    // does.
    if (IsAwaited(*failure.task)) {
      failures_.push_back(std::move(failure));
      continue;
    }
    try {
      std::rethrow_exception(failure.task->error);
    } catch (const std::exception& error) {
      handler_(failure.owner, error);
    }
  }
}

}  // namespace Engine
