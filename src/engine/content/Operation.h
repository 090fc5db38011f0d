#pragma once

// The content system's record of one piece of work: whether it is done, how it ended, how far it has
// come and what it made. Work on a worker thread (a download) fills it in while the main thread polls
// it once per frame, so every read takes the record's lock. The empty handle is not valid.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace engine::content {

enum class OperationStatus { None, Succeeded, Failed };

template <class T>
class Operation {
public:
    struct State {
        mutable std::mutex mutex;
        OperationStatus status = OperationStatus::None;
        float fraction = 0;  // 0 to 1
        std::optional<T> result;
        std::string error;
    };

    Operation() = default;
    static Operation Start() { return Operation(std::make_shared<State>()); }
    static Operation Done(T result) {
        auto op = Start();
        op.Succeed(std::move(result));
        return op;
    }
    static Operation Failure(std::string error) {
        auto op = Start();
        op.Fail(std::move(error));
        return op;
    }

    bool IsValid() const { return state_ != nullptr; }
    bool IsDone() const { return Status() != OperationStatus::None; }
    OperationStatus Status() const {
        if (!state_) return OperationStatus::None;
        std::lock_guard lock(state_->mutex);
        return state_->status;
    }
    bool Succeeded() const { return Status() == OperationStatus::Succeeded; }
    // 1 once done, whatever the outcome.
    float PercentComplete() const {
        if (!state_) return 0;
        std::lock_guard lock(state_->mutex);
        return state_->status == OperationStatus::None ? state_->fraction : 1.0f;
    }
    // The result of a success; nothing otherwise.
    std::optional<T> Result() const {
        if (!state_) return std::nullopt;
        std::lock_guard lock(state_->mutex);
        return state_->result;
    }
    std::string Error() const {
        if (!state_) return {};
        std::lock_guard lock(state_->mutex);
        return state_->error;
    }

    // The side doing the work.
    void Progress(float fraction) const {
        std::lock_guard lock(state_->mutex);
        state_->fraction = fraction;
    }
    void Succeed(T result) const {
        std::lock_guard lock(state_->mutex);
        state_->result = std::move(result);
        state_->status = OperationStatus::Succeeded;
    }
    void Fail(std::string error) const {
        std::lock_guard lock(state_->mutex);
        state_->error = std::move(error);
        state_->status = OperationStatus::Failed;
    }

private:
    explicit Operation(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

// For work that makes nothing.
struct Nothing {};

}  // namespace engine::content
