#pragma once

// Routines are C++20 coroutines on the frame loop. A routine runs at once up to its first wait, then
// resumes in the phase of the frame that its wait names. One started on a component ends when the
// component is destroyed or its object deactivated; one started as a task ends only with its owner.
//
//     engine::Routine BankPopUp::FillBankBar() {
//         co_await engine::WaitForSeconds(0.5f);
//         auto done = fillTween.IsComplete;  // bind non-trivial values to a named local first
//         co_await engine::Until(&IsFilled, this);
//     }
//
// g++ 12 miscompiles lambdas or aggregate temporaries with non-trivial members inside a co_await
// expression, so Until takes only trivially copyable predicates, and anything else is bound to a named
// local before the co_await.

#include "engine/scene/Object.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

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
    void await_suspend(std::coroutine_handle<> awaiting);
    void await_resume();

private:
    Handle handle_{};
};

// Waits: each resumes the routine in a later frame.
struct WaitForSeconds {
    float seconds;  // scaled game time
};
struct WaitForSecondsRealtime {
    float seconds;  // unscaled time
};
struct NextFrame {};
struct EndOfFrame {};
struct NextFixedStep {};

// Resumes once predicate(context) is true, tested in the update phase of each frame.
struct Until {
    template <class F>
    requires std::is_trivially_copyable_v<F>
    explicit Until(F predicate) : test([predicate] { return predicate(); }) {}
    template <class C>
    Until(bool (*predicate)(C*), C* context) : test([predicate, context] { return predicate(context); }) {}
    std::function<bool()> test;
};

// Starts a fire-and-forget task that lives until it ends or `owner` is destroyed; deactivation does not stop it.
void StartTask(Ref<Trackable> owner, Routine routine);

}  // namespace engine
