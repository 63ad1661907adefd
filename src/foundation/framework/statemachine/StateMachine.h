#pragma once

#include "foundation/Namespaces.h"
#include "platform/container/Roles.h"

#include <functional>
#include <memory>
#include <utility>

namespace Tolvane::Weyrholt::Client {

class IState : public IDisposable {
public:
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    /// `delta` is the frame's time in seconds.
    virtual void OnUpdate(float delta) = 0;
};

/// A state whose hooks do nothing until overridden.
class BaseState : public IState {
public:
    void OnEnter() override {}
    void OnExit() override {}
    void OnUpdate(float) override {}
    void Dispose() override {}
};

template <class T>
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    virtual std::shared_ptr<T> CurrentState() const = 0;
    virtual void ChangeToState(std::shared_ptr<T> state) = 0;
    virtual void Update(float delta) = 0;
};

/// Runs one state at a time. A change is only queued and takes effect at the next update, so a state may ask for its
/// successor from inside its own hooks.
template <class T>
class StateMachine : public IStateMachine<T>, public IDisposable {
public:
    std::shared_ptr<T> CurrentState() const override { return _currentState; }
    std::shared_ptr<T> QueuedState() const { return _queuedState; }

    void ChangeToState(std::shared_ptr<T> state) override { _queuedState = std::move(state); }

    /// The callback runs once, after whichever state is entered next.
    void ChangeToState(std::shared_ptr<T> state, std::function<void()> callback) {
        _queuedState = std::move(state);
        _onStateChangedCallback = std::move(callback);
    }

    void Update(float delta) override {
        if (_queuedState) {
            EnterQueuedState();
        }
        if (const auto current = _currentState) {
            current->OnUpdate(delta);
        }
    }

    /// Forgets the states without calling any of their hooks.
    void Dispose() override {
        _currentState = nullptr;
        _onStateChangedCallback = nullptr;
        _queuedState = nullptr;
    }

private:
    // Each hook is called through a copy, since it may dispose of the machine.
    void EnterQueuedState() {
        if (const auto previous = std::exchange(_currentState, std::exchange(_queuedState, nullptr))) {
            previous->OnExit();
        }
        if (const auto current = _currentState) {
            current->OnEnter();
        }
        if (const auto callback = _onStateChangedCallback) {
            callback();
            _onStateChangedCallback = nullptr;
        }
    }

    std::function<void()> _onStateChangedCallback;
    std::shared_ptr<T> _currentState;
    std::shared_ptr<T> _queuedState;
};

} // namespace Tolvane::Weyrholt::Client
