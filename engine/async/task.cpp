/*
 * Holds the parts of tasks and waits that need the world or its scheduler. At a `co_await`,
 * `Suspend` begins the wait and either lets the coroutine run on or enlists it with the scheduler,
 * which later asks the wait whether it is over. The `TaskState` that the promise makes carries the
 * outcome to every `Task` that watches.
 */
#include "engine/async/task.h"

#include <cmath>

#include "engine/async/task_scheduler.h"
#include "engine/scene/world.h"

namespace Engine {

TaskStatus Task::Status() const {
  if (!state_) return TaskStatus::None;
  return state_->MustEnd() ? TaskStatus::Cancelled : state_->status;
}

void Task::Cancel() const {
  if (!state_) return;
  state_->isCancelRequested = true;
  // A task whose owner has gone has ended already, and the scheduler heard of it then.
  if (state_->owner) state_->owner->GetWorld().GetTasks().NoteEnding();
}

bool Wait::Suspend(TaskState& task) {
  World& world = task.owner->GetWorld();
  // Set just for `MustEnd`, which is false without a wait, and cleared again because `Begin` may
  // run a caller's condition while the task is not yet suspended.
  task.wait = this;
  const bool mustEnd = task.MustEnd();
  task.wait = nullptr;
  // A task that must end skips `Begin` and is enlisted, so that it never runs on and a later pass
  // drops it.
  if (!mustEnd && Begin(world.GetTime())) return false;

  task.wait = this;
  world.GetTasks().Enlist(task);
  return true;
}

bool NextFrame::Begin(const Time& time) {
  frame_ = time.FrameNumber();
  return false;
}

bool NextPhysicsStep::Begin(const Time& time) {
  step_ = time.PhysicsStepNumber();
  return false;
}

bool Delay::Begin(const Time& time) {
  // With the clock at 10 and 0.5 seconds asked, the end is 10.5 less the tolerance, so a clock
  // that rounding leaves a hair short still counts.
  end_ = time.Now(clock_) + seconds_ - Time::kTolerance;
  return NextFrame::Begin(time);
}

// The frame test keeps a delay of 0 from ending in the frame in which it began.
bool Delay::IsOver(const Time& time) { return time.Now(clock_) >= end_ && NextFrame::IsOver(time); }

std::optional<Wait::Moment> Delay::EarliestEnd() const {
  // An end of no number is never reached, and could not be ordered among the others.
  if (std::isnan(end_)) return std::nullopt;
  return Moment{clock_, end_};
}

TaskWait::TaskWait(const Task& task) : Wait({}), task_(task) {}

void TaskWait::await_resume() const {
  if (task_.Status() != TaskStatus::Failed) return;
  // Marked before the throw, so that the scheduler does not report an error that the awaiting task
  // receives.
  task_.state_->isErrorObserved = true;
  std::rethrow_exception(task_.state_->error);
}

Task CallLater(Component& /*owner*/, float seconds, std::function<void()> action, Clock clock) {
  co_await Delay(seconds, {}, clock);
  action();
}

std::shared_ptr<TaskState> TaskPromise::MakeState(const Component& owner) {
  auto state = std::allocate_shared<TaskState>(Recycler::Allocator<TaskState>());
  state->owner = &owner;
  // A count rather than a flag: a later difference shows a deactivation even if the object is
  // active again.
  state->deactivationCount = owner.GetObject().DeactivationCount();
  return state;
}

std::shared_ptr<TaskState> TaskPromise::Adopt(std::coroutine_handle<> frame, bool isRoutine) const {
  state_->frame = frame;
  state_->isRoutine = isRoutine;
  return state_;
}

void TaskPromise::return_void() const { state_->status = TaskStatus::Succeeded; }

void TaskPromise::unhandled_exception() const {
  state_->owner->GetWorld().GetTasks().Fail(*state_);
}

}  // namespace Engine
