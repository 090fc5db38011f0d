#pragma once

// The frame loop's queues of routines and timed calls. Not for game code: components reach them through
// StartRoutine, Invoke and InvokeRepeating, everything else through StartTask and Delay.

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

#include <functional>
#include <memory>

namespace engine::scheduler {

// Starts `routine` for `owner` and runs it up to its first wait. With a component it also ends when the
// component's object is deactivated.
RoutineId StartRoutine(std::shared_ptr<Lifetime> owner, const Component* component, Routine routine);
void StopRoutine(const Component* component, RoutineId id);
void StopRoutinesOf(const Component* component);

// Resume what waits for: a physics step; the routine phase of the frame; the end of the frame.
void ResumeFixedStep();
void ResumeFramePhase();
void ResumeEndOfFrame();

// Timed calls. `interval` < 0 means once.
void AddTimedCall(std::shared_ptr<Lifetime> owner, const Component* component, double seconds, double interval,
                  bool unscaled, std::function<void()> action);
void CancelTimedCallsOf(const Component* component);
void RunTimedCalls();
void ClearTimedCalls();

int RoutineCount();
void Clear();

}  // namespace engine::scheduler
