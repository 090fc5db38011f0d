#pragma once

// Routines are C++20 coroutines on the frame loop. A routine runs at once, when it is started, up to its
// first wait, then resumes in the phase of a later frame that its wait names. One started on a component
// ends when the component is destroyed or its object deactivated; one started as a task ends only with
// its owner. Awaiting a routine runs it inside the awaiting one, which goes on when it ends; an exception
// that leaves a routine ends it (and the routines awaiting it) and is counted by the frame loop.
//
//     engine::Routine BankPopUp::FillBankBar() {
//         co_await engine::WaitForSeconds(0.5f);
//         auto done = fillTween.IsComplete;  // bind non-trivial values to a named local first
//         co_await engine::Until(&IsFilled, this);
//     }
//
// g++ 12 miscompiles lambdas or aggregate temporaries with non-trivial members inside a co_await
// expression, so Until takes only trivially copyable predicates (and is trivially copyable itself), and
// anything else is bound to a named local before the co_await.

#include "engine/scene/Object.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// Waits: each resumes the routine in a later frame, except EndOfFrame, which resumes at the end of the
// current frame when the frame has not yet reached its end.
struct WaitForSeconds {
    float seconds;  // scaled game time
};
struct WaitForSecondsRealtime {
    float seconds;  // unscaled time
};
struct NextFrame {};
struct EndOfFrame {};
struct NextFixedStep {};

// Resumes once the predicate answers true, tested in the routine phase of each later frame.
class Until {
public:
    template <class F>
    requires std::is_trivially_copyable_v<F> && std::is_invocable_r_v<bool, F&>
    explicit Until(F predicate) {
        static_assert(sizeof(F) <= sizeof(storage_) && alignof(F) <= alignof(std::max_align_t),
                      "Until keeps its predicate inline: capture a pointer to larger state");
        ::new (static_cast<void*>(storage_)) F(predicate);
        test_ = [](void* stored) -> bool { return (*std::launder(static_cast<F*>(stored)))(); };
    }
    template <class C>
    Until(bool (*predicate)(C*), C* context) : Until([predicate, context] { return predicate(context); }) {}

    bool operator()() { return test_(storage_); }

private:
    alignas(std::max_align_t) unsigned char storage_[32];
    bool (*test_)(void*) = nullptr;
};

namespace detail {
// What a routine waits for; kept trivially copyable for the reason above.
struct Wait {
    enum class Kind { Seconds, SecondsRealtime, NextFrame, EndOfFrame, NextFixedStep, Until };
    Kind kind;
    float seconds = 0;
    Until until{[] { return true; }};

    bool await_ready() const noexcept { return false; }
    // Hands the routine to the scheduler, which resumes it when the wait is over.
    void await_suspend(std::coroutine_handle<> routine);
    void await_resume() const noexcept {}
};
}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    bool Done() const;
    // Hands the coroutine over to the scheduler (Component::StartRoutine and StartTask use it).
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it to its end inside the awaiting one.
    bool await_ready() const noexcept;
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting);
    void await_resume();

private:
    Handle handle_{};
};

struct Routine::promise_type {
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle done) noexcept {
            auto next = done.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    detail::Wait await_transform(WaitForSeconds wait) { return {detail::Wait::Kind::Seconds, wait.seconds}; }
    detail::Wait await_transform(WaitForSecondsRealtime wait) {
        return {detail::Wait::Kind::SecondsRealtime, wait.seconds};
    }
    detail::Wait await_transform(NextFrame) { return {detail::Wait::Kind::NextFrame}; }
    detail::Wait await_transform(EndOfFrame) { return {detail::Wait::Kind::EndOfFrame}; }
    detail::Wait await_transform(NextFixedStep) { return {detail::Wait::Kind::NextFixedStep}; }
    detail::Wait await_transform(Until until) { return {detail::Wait::Kind::Until, 0, until}; }
    Routine&& await_transform(Routine&& routine) noexcept { return std::move(routine); }
    Routine&& await_transform(Routine& routine) noexcept { return std::move(routine); }
};

// Starts a fire-and-forget task that lives until it ends or `owner` is destroyed; deactivation does not
// stop it. An empty owner means the task lives until it ends.
void StartTask(Ref<Trackable> owner, Routine routine);

// How many routines and tasks are waiting; for tests and the debug panel.
int RunningRoutineCount();

}  // namespace engine
